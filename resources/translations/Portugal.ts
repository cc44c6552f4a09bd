<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>DAxialTypeListShowPage</name>
    <message>
        <source>DAxialTypeListShowPage</source>
        <translation>DAxialTypeListShowPage</translation>
    </message>
</context>
<context>
    <name>DCaptureIdleNote</name>
    <message>
        <source>No longer listening to the keyboard: click here to listen again</source>
        <translation>O teclado deixou de ser escutado: clique aqui para voltar a escutar</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Atribuir perfil</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Reatribuir tecla</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Reatribuir com que tecla?</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Default layer</source>
        <translation>Camada predefinida</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Camada FN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Função:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Reatribuir tecla</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Abrir aplicação</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Mudar de perfil</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Configuração de tecla</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Iluminação do teclado</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Luz ambiente</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Selecione primeiro uma tecla</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>O número de teclas com este tipo de evento atingiu o limite</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operação concluída</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>A definição falhou: o texto está vazio</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>A operação falhou</translation>
    </message>
    <message>
        <source>Please select an executable application</source>
        <translation>Selecione uma aplicação executável</translation>
    </message>
    <message>
        <source>Please record a macro first</source>
        <translation>Grave primeiro uma macro</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>DCustomKeysPage</source>
        <translation>DCustomKeysPage</translation>
    </message>
    <message>
        <source>KBLightAbout</source>
        <translation>KBLightAbout</translation>
    </message>
    <message>
        <source>SideLightAbout</source>
        <translation>SideLightAbout</translation>
    </message>
    <message>
        <source>KeyConfigFunction</source>
        <translation>KeyConfigFunction</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>A carregar</translation>
    </message>
    <message>
        <source>Too many keys were typed while a key was held: %1 of them were lost</source>
        <translation>Foram digitadas demasiadas teclas enquanto uma tecla estava premida: %1 delas perderam-se</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Outro programa está a reter o teclado: as teclas serão captadas assim que o libertar</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>O teclado está livre: prima uma tecla</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Custom Light Item</source>
        <translation>Iluminação personalizada</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>DDeviceListItem</source>
        <translation>DDeviceListItem</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>TOVREL888</source>
        <translation>TOVREL888</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>%1 is not an ordinary file: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 não é um ficheiro normal: fica como está, e nada é lido dele nem guardado nele</translation>
    </message>
    <message>
        <source>trigger values</source>
        <translation>valores de acionamento</translation>
    </message>
    <message>
        <source>sleep times</source>
        <translation>tempos de suspensão</translation>
    </message>
    <message>
        <source>key lights</source>
        <translation>iluminação das teclas</translation>
    </message>
    <message>
        <source>side lights</source>
        <translation>iluminação lateral</translation>
    </message>
    <message>
        <source>custom lighting in use</source>
        <translation>iluminação personalizada em uso</translation>
    </message>
    <message>
        <source>What the keyboard told of its %1 was not saved and is lost as the program ends</source>
        <translation>O que o teclado indicou sobre %1 não foi guardado e perde-se quando o programa terminar</translation>
    </message>
    <message>
        <source>%1 may not be read (permission denied): it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 não pode ser lido (permissão negada): fica como está, e nada é lido dele nem guardado nele</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 não pode ser lido: fica como está, e nada é lido dele nem guardado nele</translation>
    </message>
    <message>
        <source>%1 belongs to another user: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 pertence a outro utilizador: fica como está, e nada é lido dele nem guardado nele</translation>
    </message>
    <message>
        <source>%1 is far larger than any file the program writes: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 é muito maior do que qualquer ficheiro que o programa escreve: fica como está, e nada é lido dele nem guardado nele</translation>
    </message>
    <message>
        <source>A switch type kept for a key is not one this keyboard has: the key keeps its own</source>
        <translation>Um tipo de switch guardado para uma tecla não existe neste teclado: a tecla mantém o seu</translation>
    </message>
    <message>
        <source>The keyboard had not told these keys' values before another profile's were sent; their own values are lost: %1. A value set for such a key on the trigger page gives it values of its own again</source>
        <translation>O teclado não tinha indicado os valores destas teclas antes de serem enviados os de outro perfil; os seus próprios valores perderam-se: %1. Um valor definido para uma tecla destas na página de acionamento volta a dar-lhe valores próprios</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo não ligado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Personalizar teclas</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Acionamento</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>A calibrar as teclas, aguarde um momento</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Mude primeiro para o modo de calibração de teclas</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Selecione primeiro uma tecla</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operação concluída</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Calibração das teclas concluída</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Calibração das teclas em curso</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>A calibração das teclas falhou</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Prima todas as teclas</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>A calibrar todas as teclas ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Prima as teclas</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>A calibrar as teclas ...</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Configuração transferida</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Falha ao transferir a configuração, tente novamente</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>O dispositivo está desligado</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>O dispositivo foi ligado</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Não foi possível abrir o dispositivo, tente novamente</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Comando desativado</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Comando Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Comando clássico</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>A iluminação não pode suspender-se mais tarde do que o teclado</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>O tempo de suspensão do teclado é demasiado curto</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Falha ao definir o tempo de suspensão</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>O tempo de suspensão foi definido</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Atenção: o dispositivo vai reiniciar!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>O número de perfis atingiu o máximo</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Falha ao criar: o nó de índice já existe, verifique</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Falha ao criar o perfil</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Perfil criado</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Tem de ficar pelo menos um perfil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Perfil eliminado</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Falha ao eliminar o perfil</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Perfil modificado</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>O nome do perfil não pode estar vazio</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Falha ao modificar o perfil</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Selecione primeiro a pasta de destino</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Este nó de índice não existe</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Perfil exportado</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Falha ao exportar o perfil</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Abrir ficheiro de perfil</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Ficheiros de perfil (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Selecione primeiro o ficheiro a importar</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Perfil importado</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Falha ao importar o perfil</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>A operação falhou</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Repor o perfil atual?</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Modo de interruptores mistos</translation>
    </message>
    <message>
        <source>Too many macro or advanced keys: at most 10 and 40 fit the keyboard</source>
        <translation>Demasiadas macros ou teclas avançadas: cabem no máximo 10 e 40 no teclado</translation>
    </message>
    <message>
        <source>DDevicePage</source>
        <translation>DDevicePage</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Test key</source>
        <translation>Teste de teclas</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>Mudar o modo principal</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>The macro on key %1 has %2 events; at most %3 fit the keyboard</source>
        <translation>A macro da tecla %1 tem %2 eventos; no teclado cabem no máximo %3</translation>
    </message>
    <message>
        <source>The keyboard does not answer; what it was doing has been stopped</source>
        <translation>O teclado não responde; a operação em curso foi interrompida</translation>
    </message>
    <message>
        <source>The keyboard answers again</source>
        <translation>O teclado responde novamente</translation>
    </message>
    <message>
        <source>Download config to %1 failed: %2</source>
        <translation>Falha ao transferir a configuração para %1: %2</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>Configuração transferida para %1</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>Falha ao transferir a configuração para %1, tente novamente</translation>
    </message>
    <message>
        <source>The reset did not finish: another profile was chosen</source>
        <translation>A reposição não terminou: foi escolhido outro perfil</translation>
    </message>
    <message>
        <source>%1 is being opened: its profiles can be changed once it is open</source>
        <translation>A abrir %1: os perfis podem ser alterados assim que a abertura terminar</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: it is deleted once they are stored</source>
        <translation>A ler os valores do teclado para %1: o perfil é eliminado assim que forem guardados</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: the page switches to %2 once they are stored</source>
        <translation>A ler os valores do teclado para %1: a página muda para %2 assim que forem guardados</translation>
    </message>
    <message>
        <source>The deletion of %1 was given up</source>
        <translation>A eliminação de %1 foi abandonada</translation>
    </message>
    <message>
        <source>The choice of %1 was given up</source>
        <translation>A escolha de %1 foi abandonada</translation>
    </message>
    <message>
        <source>The keyboard does not answer: %1 is deleted now</source>
        <translation>O teclado não responde: %1 é eliminado agora</translation>
    </message>
    <message>
        <source>The keyboard does not answer: the page switches to %1 without the values it did not tell</source>
        <translation>O teclado não responde: a página muda para %1 sem os valores que não comunicou</translation>
    </message>
    <message>
        <source>%1 was unplugged or another keyboard took its place; nothing was changed.</source>
        <translation>%1 foi desligado ou outro teclado tomou o seu lugar; nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>DFirmwareFetch</name>
    <message>
        <source>Asking the update server…</source>
        <translation>A consultar o servidor de atualizações…</translation>
    </message>
    <message>
        <source>Fetching the firmware: %1%</source>
        <translation>A transferir o firmware: %1%</translation>
    </message>
</context>
<context>
    <name>DFirmwareUpgradeManager</name>
    <message>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 into it now?</source>
        <translation>%1 (firmware %2) está à espera no modo de atualização de firmware. Escrever agora o firmware %3?</translation>
    </message>
    <message>
        <source>The firmware update for %1 could not be verified</source>
        <translation>Não foi possível verificar a atualização do firmware para %1</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server cannot be reached.</source>
        <translation>Não foi possível transferir o firmware para %1: o servidor de atualizações não está acessível.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused the login.</source>
        <translation>Não foi possível transferir o firmware para %1: o servidor de atualizações recusou o início de sessão.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the transfer from the update server was cut off.</source>
        <translation>Não foi possível transferir o firmware para %1: a transferência a partir do servidor de atualizações foi interrompida.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused to send it.</source>
        <translation>Não foi possível transferir o firmware para %1: o servidor de atualizações recusou-se a enviá-lo.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for this keyboard.</source>
        <translation>Não foi possível transferir o firmware para %1: o servidor de atualizações não tem firmware para este teclado.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for these keyboards.</source>
        <translation>Não foi possível transferir o firmware para %1: o servidor de atualizações não tem firmware para estes teclados.</translation>
    </message>
    <message>
        <source>The update server has no firmware for %1.</source>
        <translation>O servidor de atualizações não tem firmware para %1.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: it could not be saved on this computer.</source>
        <translation>Não foi possível transferir o firmware para %1: não foi possível guardá-lo neste computador.</translation>
    </message>
    <message>
        <source>%1 is waiting in its firmware upgrade mode.</source>
        <translation>%1 está à espera no modo de atualização de firmware.</translation>
    </message>
    <message>
        <source>Press &quot;Firmware upgrade check&quot; in the settings or plug the keyboard in again to try once more.</source>
        <translation>Prima «Verificar atualização de firmware» nas definições ou volte a ligar o teclado para tentar novamente.</translation>
    </message>
    <message>
        <source>%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.</source>
        <translation>%1 já não está à espera no modo de atualização de firmware; nada foi escrito nele.</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Informações do firmware</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Comando Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Comando clássico</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear o computador</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>DKeyCalibrationExplainDia</source>
        <translation>DKeyCalibrationExplainDia</translation>
    </message>
    <message>
        <source>1.Explain</source>
        <translation>1. Explicação</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2. Explicação</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3. Explicação</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4. Explicação</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5. Explicação</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Entre primeiro no modo de calibração de teclas;</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Introduzir tecla?</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key Config</source>
        <translation>Configuração de tecla</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Escolher aplicação</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Selecione a localização da sua aplicação</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Selecionar aplicação</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Introduza o texto ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of this text. Please shorten it.</source>
        <translation>O texto é demasiado longo: uma tecla guarda no máximo %1 bytes de texto, cerca de %2 caracteres deste texto. Encurte-o.</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>Keyboard Light</source>
        <translation>Iluminação do teclado</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direção:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Cor total</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Cor superior</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Cor inferior</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Iluminação personalizada</translation>
    </message>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Modo de iluminação</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Cintilação</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulação automática</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Estrias</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulação</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reativo</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fogo de artifício</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Resposta à velocidade</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Ritmo musical</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Iluminação personalizada</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Colisão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>Tipo de reprodução</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Número de repetições</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Número de repetições 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Atribuir macro</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Reproduzir uma vez</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Reproduzir várias vezes</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Ativar/desativar reprodução contínua</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Reproduzir enquanto a tecla atribuída estiver premida</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>Gravação de macro</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Grupo de macros</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Definição do atraso</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Gravar atrasos</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Sem atraso</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Atraso predefinido</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>A gravação está vazia</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Inserir evento</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Inserir evento depois</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Inserir evento antes</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Evento de teclado</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Evento de rato</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Premir tecla</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Falha ao adicionar a macro</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Macro adicionada</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>O número de macros atingiu o máximo</translation>
    </message>
    <message>
        <source>The macro is bound to keys, please remove the binding first</source>
        <translation>A macro está atribuída a teclas; remova primeiro a atribuição</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Macro eliminada</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Selecione primeiro uma macro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Gravação da macro limpa</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>O nome da macro não pode estar vazio</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Nome da macro alterado</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Selecione primeiro uma posição</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Introduza uma tecla</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>O número de eventos gravados atingiu o limite</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Inserido com sucesso</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Modificado com sucesso</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Selecione primeiro a pasta de destino</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Falha ao exportar a macro</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Macro exportada</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Falha ao importar a macro</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Macro importada</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Iniciar gravação de macro</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Parar gravação de macro</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: the recording starts once it lets go</source>
        <translation>Outro programa está a reter o teclado: a gravação começa assim que o libertar</translation>
    </message>
    <message>
        <source>The keyboard is free: recording</source>
        <translation>O teclado está livre: a gravar</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Outro programa está a reter o teclado: as teclas serão captadas assim que o libertar</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>O teclado está livre: prima uma tecla</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <source>TOVREL V2.0</source>
        <translation>TOVREL V2.0</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>V1.0.0.0.1</source>
        <translation>V1.0.0.0.1</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Left</source>
        <translation>Rato esquerdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Rato centro</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Rato direito</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tecla de atirador</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Deslocar para baixo</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Deslocar para cima</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Botão do rato</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Brilho do ecrã +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Brilho do ecrã -</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>DPerformancePage</source>
        <translation>DPerformancePage</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Se o bloqueio Win estiver ativo:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Desativar a tecla Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Desativar SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Desativar ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Desativar ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Suspensão da iluminação:</translation>
    </message>
    <message>
        <source>666</source>
        <translation>666</translation>
    </message>
    <message>
        <source>0~60000</source>
        <translation>0~60000</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Suspensão do teclado:</translation>
    </message>
    <message>
        <source>333</source>
        <translation>333</translation>
    </message>
    <message>
        <source>5~1000</source>
        <translation>5~1000</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Impedir a suspensão</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submeter</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Modo de comando:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Propriedades do teclado</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Repor o perfil atual</translation>
    </message>
    <message>
        <source>No keyboard settings program of the desktop was found</source>
        <translation>Não foi encontrado nenhum programa de definições de teclado do ambiente de trabalho</translation>
    </message>
    <message>
        <source>The keyboard settings could not be opened</source>
        <translation>Não foi possível abrir as definições do teclado</translation>
    </message>
</context>
<context>
    <name>DPressModeSelector</name>
    <message>
        <source>Light Press</source>
        <translation>Pressão leve</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Pressão forte</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>DProfileMenuToolWidget</source>
        <translation>DProfileMenuToolWidget</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DSeniorKeyEventListItem</name>
    <message>
        <source>DSeniorKeyEventListItem</source>
        <translation>DSeniorKeyEventListItem</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysBindingPage</name>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>DSeniorKeysPage</source>
        <translation>DSeniorKeysPage</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>1.0mm</source>
        <translation>1,0 mm</translation>
    </message>
    <message>
        <source>2.0mm</source>
        <translation>2,0 mm</translation>
    </message>
    <message>
        <source>3.0mm</source>
        <translation>3,0 mm</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4,0 mm</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>A tecla tem duas funções: uma ao mantê-la premida e outra ao tocá-la.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Duração da pressão</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Prima esta tecla para ativar ou desativar o acionamento contínuo.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Não existem teclas avançadas</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tecla única</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Depois de concluir a configuração das teclas avançadas, aceda a «XXXXX-&gt;XXXXX» para concluir a atribuição.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Com «Tecla única», basta clicar numa tecla para concluir a configuração; 
Com «Combinação de teclas», é necessário selecionar pelo menos uma tecla modificadora e outra tecla para introduzir a combinação, por exemplo L_Shift+A ou L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Iniciar com o sistema (minimizado)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Minimizar para a área de notificação ao fechar</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Atualização do programa</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Verificar atualização de firmware</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Loja</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Tovrel</source>
        <translation>Tovrel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>Tovrel Peripherals Co., Ltd.</source>
        <translation>Tovrel Peripherals Co., Ltd.</translation>
    </message>
    <message>
        <source>V_2022.07.14.0001</source>
        <translation>V_2022.07.14.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>https://www.tovrel.example</source>
        <translation>https://www.tovrel.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Tovrel, all rights reserved.</source>
        <translation>Copyright (C) 2026 Tovrel, todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere Light</source>
        <translation>Luz ambiente</translation>
    </message>
</context>
<context>
    <name>DSnapTapEventListItem</name>
    <message>
        <source>Snap</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>DSnapTapPage</name>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>R_Shift</source>
        <translation>R_Shift</translation>
    </message>
    <message>
        <source>0/20</source>
        <translation>0/20</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Todas as teclas do teclado atual</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DSoundCardAudioCapture</name>
    <message>
        <source>Music lighting cannot hear the sound output: %1. It tries again by itself.</source>
        <translation>A iluminação musical não ouve a saída de som: %1. Tentará de novo por si.</translation>
    </message>
</context>
<context>
    <name>DStoreSaveFailure</name>
    <message>
        <source>The setting was not saved: its file is not an ordinary file</source>
        <translation>A definição não foi guardada: o seu ficheiro não é um ficheiro normal</translation>
    </message>
    <message>
        <source>The setting was not saved: its file belongs to another user</source>
        <translation>A definição não foi guardada: o seu ficheiro pertence a outro utilizador</translation>
    </message>
    <message>
        <source>The setting was not saved: its file cannot be changed</source>
        <translation>A definição não foi guardada: o seu ficheiro não pode ser alterado</translation>
    </message>
    <message>
        <source>The setting was not saved: its file is far larger than any the program writes</source>
        <translation>A definição não foi guardada: o seu ficheiro é muito maior do que qualquer um que o programa escreve</translation>
    </message>
    <message>
        <source>The setting was not saved: the disk is full</source>
        <translation>A definição não foi guardada: o disco está cheio</translation>
    </message>
    <message>
        <source>The setting was not saved: its file would be larger than any the program reads</source>
        <translation>A definição não foi guardada: o seu ficheiro ficaria maior do que qualquer um que o programa lê</translation>
    </message>
    <message>
        <source>The setting was not saved: the file system is read-only</source>
        <translation>A definição não foi guardada: o sistema de ficheiros é só de leitura</translation>
    </message>
    <message>
        <source>The setting was not saved: permission denied</source>
        <translation>A definição não foi guardada: permissão negada</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>A definição não foi guardada</translation>
    </message>
    <message>
        <source>the file to be written belongs to another user</source>
        <translation>o ficheiro a escrever pertence a outro utilizador</translation>
    </message>
    <message>
        <source>the file to be written cannot be changed</source>
        <translation>o ficheiro a escrever não pode ser alterado</translation>
    </message>
    <message>
        <source>the file to be written is far larger than any the program writes</source>
        <translation>o ficheiro a escrever é muito maior do que qualquer um que o programa escreve</translation>
    </message>
    <message>
        <source>the file to be written would be larger than any the program reads</source>
        <translation>o ficheiro a escrever ficaria maior do que qualquer um que o programa lê</translation>
    </message>
    <message>
        <source>the file to be written is not an ordinary file</source>
        <translation>o ficheiro a escrever não é um ficheiro normal</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de ficheiros é só de leitura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Falha ao exportar o perfil</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Falha ao importar o perfil</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Falha ao exportar a macro</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Falha ao importar a macro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What failed (an export or an import) and why, as in &quot;Export profile failed: the disk is full&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Pontos de acionamento das ações DKS</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>This profile holds no values of its own for this key: they were lost before the keyboard told them. A value set here gives it values of its own again</source>
        <translation>Este perfil não tem valores próprios para esta tecla: perderam-se antes de o teclado os indicar. Um valor definido aqui volta a dar-lhe valores próprios</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Acionamento</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Premir</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Acompanhamento do curso</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Sensibilidade ao premir e ao soltar</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Acionamento rápido</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Repor sensibilidade</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Antirressalto das teclas</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Taxa de sondagem</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Modo de calibração de teclas</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Iniciar calibração</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Parar calibração</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Ajuste o curso de acionamento e o curso de reposição consoante a forma como pretende premir ou soltar a tecla.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Pode definir separadamente o curso de pressão (acionamento) e de libertação (reposição) do acionamento rápido.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Calibração de todas as teclas</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Calibração de teclas</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Curso de acionamento da tecla</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Selecione uma ou mais teclas na área do teclado acima e ajuste depois o acionamento dessas teclas.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Se substituir um switch do teclado por um dos switches apresentados abaixo, selecione a tecla correspondente na área do teclado acima e clique no botão abaixo para mudar.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Após a substituição, o switch é apresentado na cor correspondente; é necessária uma calibração das teclas para compensar as diferenças entre switches distintos.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Função:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Zona morta superior</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Zona morta inferior</translation>
    </message>
    <message>
        <source>The keyboard has not told this key's values yet</source>
        <translation>O teclado ainda não indicou os valores desta tecla</translation>
    </message>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Sensibilidade separada</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Premir/Soltar</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0,1 mm</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>Explicação dos tipos de switch</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Nenhuma função personalizada adicionada</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Entrar no modo de calibração</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>8K</source>
        <translation>8K</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Acompanhamento da intensidade</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona morta</translation>
    </message>
</context>
<context>
    <name>DUpdateAppInfromDia</name>
    <message>
        <source>DUpdateAppInfromDia</source>
        <translation>DUpdateAppInfromDia</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Atualização do programa</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Existe uma nova versão da aplicação. Pretende atualizá-la?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Progresso da transferência:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Não desligue o dispositivo enquanto o firmware estiver a ser atualizado!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Atualização concluída com êxito</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>A atualização falhou</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Reconnect it, then press Update.</source>
        <translation>Falha na atualização: o teclado foi perdido. Volte a ligá-lo e prima Atualizar.</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>DVirtualKeyboardTool</source>
        <translation>DVirtualKeyboardTool</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Programa terminado</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Conflito, o programa deixou de funcionar!</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Faixa seguinte</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Brilho do ecrã +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Brilho do ecrã -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Rato esquerdo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Rato centro</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Rato direito</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Deslocar para cima</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Deslocar para baixo</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tecla de atirador</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fechar janela</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Mudar de janela</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Bloquear o computador</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Bloquear/desbloquear Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Bloquear Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Desbloquear Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Camada predefinida</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Camada FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Camada FN1</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>Mudar para 2,4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Mudar para USB</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Iluminação geral</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Iluminação interativa</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Toda a iluminação</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Brilho +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Brilho -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Velocidade +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Velocidade -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Modo de cor total</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Cor superior alterada</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Cor inferior alterada</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Direção +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Direção -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Direção em ciclo</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Personalizado 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Personalizado 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Fechar tudo</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Desligar a retroiluminação</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Desligar a luz lateral</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Parar a luz lateral</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Eixo X esquerda</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Eixo X direita</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Eixo Y cima</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Eixo Y baixo</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Eixo Z frente</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Eixo Z trás</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Rotação Z frente</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Rotação Z trás</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Rotação X esquerda</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Rotação X direita</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Rotação Y cima</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Rotação Y baixo</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Manete de potência</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Leme de profundidade</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Acelerador</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Leme</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Botão de disparo</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Botão 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Botão 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Botão 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Botão 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Botão 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Botão 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Botão 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Botão 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Botão 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Botão 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Botão 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Botão 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Seta para cima</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Seta para baixo</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Seta para a esquerda</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Seta para a direita</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Joystick esquerdo cima</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Joystick esquerdo baixo</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Joystick esquerdo esquerda</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Joystick esquerdo direita</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Joystick direito cima</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Joystick direito baixo</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Joystick direito esquerda</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Joystick direito direita</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Gatilho esquerdo</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Gatilho direito</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Botão A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Botão B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Botão X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Botão Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Tecla de menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Joystick esquerdo premir</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Joystick direito premir</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Botão superior esquerdo</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Botão superior direito</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Coreano/Inglês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Não é possível reatribuir</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimizar(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximizar(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Restaurar(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Sair(&amp;Q)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Clique central</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Introduza uma tecla</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Introduza o atraso</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Quando terminar de gravar o grupo de macros, vá para</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Personalizar teclas</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>para concluir a atribuição.</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The file already exists. Replace it?</source>
        <translation>O ficheiro já existe. Substituir?</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Abrir ficheiro de macro</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Ficheiros de macro (*.xml)</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Iniciar com o sistema (minimizado)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Minimizar para a área de notificação ao fechar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Verificar atualização de firmware</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Atualização do programa</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Não foram encontrados dispositivos para atualizar</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Não foi encontrada uma nova versão do programa</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Falha ao ligar ao servidor</translation>
    </message>
    <message>
        <source>The update server refused the login</source>
        <translation>O servidor de atualizações recusou o início de sessão</translation>
    </message>
    <message>
        <source>The update server has no update information for this program</source>
        <translation>O servidor de atualizações não tem informações de atualização para este programa</translation>
    </message>
    <message>
        <source>The transfer from the update server was cut off</source>
        <translation>A transferência a partir do servidor de atualizações foi interrompida</translation>
    </message>
    <message>
        <source>The update server refused to send the file</source>
        <translation>O servidor de atualizações recusou-se a enviar o ficheiro</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer</source>
        <translation>Não foi possível guardar a transferência neste computador</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Anomalia de rede, verifique</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Definição aplicada</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>A definição falhou</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>O número de Snap Tap atingiu o máximo</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap criado</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap eliminado</translation>
    </message>
    <message>
        <source>Open PRCS function</source>
        <translation>Ligar a função PRCS</translation>
    </message>
    <message>
        <source>Close PRCS function</source>
        <translation>Desligar a função PRCS</translation>
    </message>
    <message>
        <source>Failed to switch PRCS function, please try again</source>
        <translation>Falha ao mudar a função PRCS, tente novamente</translation>
    </message>
    <message>
        <source>Successfully saved PRCS configuration</source>
        <translation>Configuração PRCS guardada</translation>
    </message>
    <message>
        <source>Failed to save PRCS configuration, please try again</source>
        <translation>Falha ao guardar a configuração PRCS, tente novamente</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Escolha 2 teclas na pré-visualização à direita para definir o Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>O Snap Tap vigia 2 teclas escolhidas e ativa-as segundo as definições que escolheu.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Todas as teclas do teclado atual</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>O Snap Tap está vazio</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Guardar no dispositivo</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>O dispositivo não tem luz ambiente</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Teclado/Ambiente</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>A operação falhou</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>O nome da iluminação personalizada não pode estar vazio</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Nome da iluminação personalizada alterado</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Não foi possível alterar o nome da iluminação personalizada</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direção:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Cor total</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Cor superior</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Cor inferior</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Iluminação personalizada</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Serpente</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reativo</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulação</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Cintilação</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Resposta à velocidade</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Ondulação automática</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Estrias</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fogo de artifício</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ritmo musical</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Colisão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Switch magnético 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Switch magnético 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Switch magnético 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Switch magnético 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Switch magnético 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Switch magnético 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Switch magnético 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Switch magnético 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Switch magnético 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Switch magnético 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Switch magnético 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Switch magnético 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Switch magnético 13</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>Switch magnético</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Entre primeiro no modo de calibração de teclas;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Ativado: o acionamento rápido só termina quando soltar totalmente a tecla.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Desativado: a tecla só é solta quando o switch volta a passar o ponto de acionamento, terminando o acionamento rápido.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Defina durante quanto tempo a tecla tem de ser premida para acionar.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Quando a calibração de todas as teclas está ativa, prima todas as teclas para concluir a calibração.</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Curso</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Selecione uma tecla;</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. Clique em «Iniciar calibração»;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Prima a tecla selecionada;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. É apresentado o resultado da calibração;</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. Clique no botão «Iniciar calibração»;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Prima as teclas que pretende calibrar (até ao fundo);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Aguarde até a tecla correspondente ficar selecionada; a calibração da tecla fica então concluída;</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. Clique no botão «Parar calibração».</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Teclas normais</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Teclas especiais</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>O número de teclas avançadas atingiu o máximo</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Tecla avançada criada</translation>
    </message>
    <message>
        <source>The senior key is bound to keys, please remove the binding first</source>
        <translation>A tecla avançada está atribuída a teclas; remova primeiro a atribuição</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Tecla avançada eliminada</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Teclas avançadas</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tecla única</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Duração da pressão</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Não existem teclas avançadas</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>A tecla tem duas funções: uma ao mantê-la premida e outra ao tocá-la.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Prima esta tecla para ativar ou desativar o acionamento contínuo.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Depois de concluir a configuração das teclas avançadas, aceda a</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>Com «Tecla única», basta clicar numa tecla para concluir a configuração;</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Com «Combinação de teclas», é necessário selecionar pelo menos uma tecla modificadora e outra tecla para introduzir a combinação, por exemplo L_Shift+A ou L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>A tecla pode executar até quatro funções: é possível atribuir 1 a 4 funções conforme quatro níveis de pressão diferentes.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Quando KEY1 e KEY2 são acionadas em simultâneo, a tecla acionada primeiro é anulada.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Quando KEY1 e KEY2 são acionadas em simultâneo e KEY2 foi acionada primeiro, esta é anulada. Caso contrário, KEY1 e KEY2 são acionadas normalmente.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Quando KEY1 e KEY2 são acionadas em simultâneo e KEY1 foi acionada primeiro, esta é anulada. Caso contrário, KEY1 e KEY2 são acionadas normalmente.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Quando KEY1 e KEY2 são acionadas em simultâneo, ambos os acionamentos são anulados.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Pontos de acionamento das ações DKS</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Não foi possível transferir a nova versão da aplicação</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Não foi possível verificar a atualização</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Existe uma nova versão da aplicação. Pretende atualizá-la?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Progresso da transferência:</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Se ignorar esta versão, deixará de receber avisos de atualização para ela</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>A nova versão foi transferida. Pretende instalá-la agora?</translation>
    </message>
    <message>
        <source>The installer could not be started</source>
        <translation>Não foi possível iniciar o instalador</translation>
    </message>
    <message>
        <source>The updater could not be started</source>
        <translation>Não foi possível iniciar o programa de atualização</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the authorisation tool pkexec is not installed. Install the pkexec package and check for updates again, or install the download yourself:</source>
        <translation>A nova versão foi transferida, mas não pode ser instalada a partir daqui: a ferramenta de autorização pkexec não está instalada. Instale o pacote pkexec e procure novamente atualizações, ou instale a transferência manualmente:</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the updater beside the program is missing. The download is kept here:</source>
        <translation>A nova versão foi transferida, mas não pode ser instalada a partir daqui: falta o programa de atualização ao lado do programa. A transferência está guardada aqui:</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed: %2</source>
        <translation>Não foi possível instalar a atualização para a versão %1: %2</translation>
    </message>
    <message>
        <source>the downloaded files did not pass the security check (a file is not signed by the publisher).</source>
        <translation>os ficheiros transferidos não passaram na verificação de segurança (um ficheiro não está assinado pelo editor).</translation>
    </message>
    <message>
        <source>its files could not be written into the folder of the program.</source>
        <translation>não foi possível gravar os seus ficheiros na pasta do programa.</translation>
    </message>
    <message>
        <source>the authorisation to install it was refused or cancelled.</source>
        <translation>a autorização para a instalar foi recusada ou cancelada.</translation>
    </message>
    <message>
        <source>an earlier update was cut off and its files could not be put back.</source>
        <translation>uma atualização anterior foi interrompida e não foi possível repor os seus ficheiros.</translation>
    </message>
    <message>
        <source>the program was still running a minute after it handed the update over, and its files cannot be replaced while it runs.</source>
        <translation>o programa ainda estava em execução um minuto depois de entregar a atualização, e os seus ficheiros não podem ser substituídos enquanto está em execução.</translation>
    </message>
    <message>
        <source>Nothing was changed. The download was deleted; the next update fetches it afresh.</source>
        <translation>Nada foi alterado. A transferência foi eliminada; a próxima atualização volta a transferi-la.</translation>
    </message>
    <message>
        <source>Reinstall the program with the package manager of your system; until then no update can be installed.</source>
        <translation>Reinstale o programa com o gestor de pacotes do seu sistema; até lá não é possível instalar nenhuma atualização.</translation>
    </message>
    <message>
        <source>An earlier update of the program was cut off and its files could not be put back.</source>
        <translation>Uma atualização anterior do programa foi interrompida e não foi possível repor os seus ficheiros.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Reatribuir tecla</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Mudar de perfil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Abrir aplicação</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Configuração de tecla</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Iluminação do teclado</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Luz ambiente</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Bloquear o teclado</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Consultar nível da bateria</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Parar a retroiluminação</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Gravação de iluminação</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Se o bloqueio Win estiver ativo:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Desativar a tecla Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Desativar SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Desativar ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Desativar ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Suspensão da iluminação:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Suspensão do teclado:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submeter</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Repor o perfil atual</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Propriedades do teclado</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Impedir a suspensão</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Comando desativado</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Comando Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Comando clássico</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Waiting for the keyboard</source>
        <translation>À espera do teclado</translation>
    </message>
    <message>
        <source>Go on recording</source>
        <translation>Retomar gravação</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>Nome do produto:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Progresso da atualização:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Versão atual:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nova versão:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyColorRgbFrameItem</name>
    <message>
        <source>keyColorRgbFrameItem</source>
        <translation>keyColorRgbFrameItem</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>keySelectFrame</source>
        <translation>keySelectFrame</translation>
    </message>
</context>
<context>
    <name>keyboardImageFrameItem</name>
    <message>
        <source>keyboardImageFrameItem</source>
        <translation>keyboardImageFrameItem</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Mudar o nome</translation>
    </message>
</context>
<context>
    <name>DFirmwareWriteBoxes</name>
    <message>
        <source>Update failed: the firmware was refused before anything was written to the keyboard.</source>
        <translation>Falha na atualização: o firmware foi recusado antes de qualquer coisa ser escrita no teclado.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, it is offered the firmware again.</source>
        <translation>Falha na atualização: o teclado foi perdido. Quando voltar ao modo de atualização de firmware, o firmware ser-lhe-á proposto novamente.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard did not take the firmware in %1 attempts. It stays in its firmware upgrade mode.</source>
        <translation>Falha na atualização: o teclado não aceitou o firmware em %1 tentativas. Permanece no modo de atualização de firmware.</translation>
    </message>
</context>
</TS>
