<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
        <translation>Klávesnice se již nesleduje: klikněte sem a sledování se obnoví</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Přiřadit profil</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Přemapovat na kterou klávesu?</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Default layer</source>
        <translation>Výchozí vrstva</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Vrstva FN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Přenést</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkce:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Spustit aplikaci</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Přepnout profil</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Nastavení klávesy</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podsvícení klávesnice</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientní světlo</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Nejprve vyberte klávesu</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Počet kláves s tímto typem události dosáhl limitu</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Nastavení selhalo, text je prázdný</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Operace selhala</translation>
    </message>
    <message>
        <source>Please select an executable application</source>
        <translation>Vyberte spustitelnou aplikaci</translation>
    </message>
    <message>
        <source>Please record a macro first</source>
        <translation>Nejprve nahrajte makro</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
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
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Načítání</translation>
    </message>
    <message>
        <source>Too many keys were typed while a key was held: %1 of them were lost</source>
        <translation>Při držení klávesy bylo stisknuto příliš mnoho kláves: %1 z nich se ztratilo</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Klávesnici drží jiný program: klávesy budou převzaty, jakmile ji uvolní</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Klávesnice je volná: stiskněte klávesu</translation>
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
        <translation>Vlastní osvětlení</translation>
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
        <translation>%1 není běžný soubor: zůstává, jak je, a nic se z něj nečte ani do něj neukládá</translation>
    </message>
    <message>
        <source>trigger values</source>
        <translation>hodnoty spouštění</translation>
    </message>
    <message>
        <source>sleep times</source>
        <translation>doby spánku</translation>
    </message>
    <message>
        <source>key lights</source>
        <translation>podsvícení kláves</translation>
    </message>
    <message>
        <source>side lights</source>
        <translation>boční světla</translation>
    </message>
    <message>
        <source>custom lighting in use</source>
        <translation>používané vlastní osvětlení</translation>
    </message>
    <message>
        <source>What the keyboard told of its %1 was not saved and is lost as the program ends</source>
        <translation>Co klávesnice sdělila o svých položkách %1, nebylo uloženo a ukončením programu se ztratí</translation>
    </message>
    <message>
        <source>%1 may not be read (permission denied): it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 se nesmí číst (přístup odepřen): zůstává, jak je, a nic se z něj nečte ani do něj neukládá</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 nelze přečíst: zůstává, jak je, a nic se z něj nečte ani do něj neukládá</translation>
    </message>
    <message>
        <source>%1 belongs to another user: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 patří jinému uživateli: zůstává, jak je, a nic se z něj nečte ani do něj neukládá</translation>
    </message>
    <message>
        <source>%1 is far larger than any file the program writes: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 je mnohem větší než jakýkoli soubor, který program zapisuje: zůstává, jak je, a nic se z něj nečte ani do něj neukládá</translation>
    </message>
    <message>
        <source>A switch type kept for a key is not one this keyboard has: the key keeps its own</source>
        <translation>Typ spínače uložený pro klávesu tato klávesnice nemá: klávesa si ponechá svůj</translation>
    </message>
    <message>
        <source>The keyboard had not told these keys' values before another profile's were sent; their own values are lost: %1. A value set for such a key on the trigger page gives it values of its own again</source>
        <translation>Klávesnice nesdělila hodnoty těchto kláves dříve, než byly odeslány hodnoty jiného profilu; jejich vlastní hodnoty jsou ztraceny: %1. Hodnota nastavená pro takovou klávesu na stránce spouště jí opět dá vlastní hodnoty</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Seznam zařízení</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Přiřazení kláves</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Spouštění</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Podsvícení</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Probíhá kalibrace kláves, chvíli strpení</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Nejprve přepněte do režimu kalibrace kláves</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Nejprve vyberte klávesu</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operace proběhla úspěšně</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Kalibrace kláves proběhla úspěšně</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Probíhá kalibrace kláves</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Kalibrace kláves selhala</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Stiskněte všechny klávesy</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Probíhá kalibrace všech kláves ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Stiskněte klávesy</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Probíhá kalibrace kláves ...</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Konfigurace přenesena</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Konfiguraci se nepodařilo přenést, zkuste to znovu</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Zařízení je offline</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Zařízení bylo zapnuto</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Zařízení se nepodařilo otevřít, zkuste to znovu</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad vypnut</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klasický</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Podsvícení nesmí usnout později než klávesnice</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Doba do uspání klávesnice je příliš krátká</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Dobu do uspání se nepodařilo nastavit</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Doba do uspání byla nastavena</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Upozornění: zařízení se restartuje!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Počet profilů dosáhl maxima</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Vytvoření selhalo, uzel indexu už existuje, zkontrolujte to</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Profil se nepodařilo vytvořit</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil vytvořen</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Musí zůstat aspoň jeden profil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil smazán</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Profil se nepodařilo smazat</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profil upraven</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>Název profilu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Profil se nepodařilo upravit</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Složka pro uložení</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Nejprve vyberte složku pro uložení</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Tento uzel indexu neexistuje</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil exportován</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profil se nepodařilo exportovat</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Otevřít soubor profilu</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Soubory profilů (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Nejprve vyberte soubor k importu</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil importován</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profil se nepodařilo importovat</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Operace selhala</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Obnovit aktuální profil?</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Režim smíšených spínačů</translation>
    </message>
    <message>
        <source>Too many macro or advanced keys: at most 10 and 40 fit the keyboard</source>
        <translation>Příliš mnoho maker nebo pokročilých kláves: klávesnice pojme nejvýše 10 a 40</translation>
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
        <translation>Test kláves</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>Přepnout hlavní režim</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>The macro on key %1 has %2 events; at most %3 fit the keyboard</source>
        <translation>Makro na klávese %1 obsahuje událostí: %2; do klávesnice se vejde nejvýše %3</translation>
    </message>
    <message>
        <source>The keyboard does not answer; what it was doing has been stopped</source>
        <translation>Klávesnice neodpovídá; to, co právě dělala, bylo zastaveno</translation>
    </message>
    <message>
        <source>The keyboard answers again</source>
        <translation>Klávesnice opět odpovídá</translation>
    </message>
    <message>
        <source>Download config to %1 failed: %2</source>
        <translation>Konfiguraci se nepodařilo přenést do %1: %2</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>Konfigurace přenesena do %1</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>Konfiguraci se nepodařilo přenést do %1, zkuste to znovu</translation>
    </message>
    <message>
        <source>The reset did not finish: another profile was chosen</source>
        <translation>Obnovení nebylo dokončeno: byl zvolen jiný profil</translation>
    </message>
    <message>
        <source>%1 is being opened: its profiles can be changed once it is open</source>
        <translation>Otevírá se %1: profily lze měnit až po jeho otevření</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: it is deleted once they are stored</source>
        <translation>Hodnoty klávesnice se načítají do %1: profil bude smazán, jakmile budou uloženy</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: the page switches to %2 once they are stored</source>
        <translation>Hodnoty klávesnice se načítají do %1: stránka přepne na %2, jakmile budou uloženy</translation>
    </message>
    <message>
        <source>The deletion of %1 was given up</source>
        <translation>Smazání %1 bylo zrušeno</translation>
    </message>
    <message>
        <source>The choice of %1 was given up</source>
        <translation>Volba %1 byla zrušena</translation>
    </message>
    <message>
        <source>The keyboard does not answer: %1 is deleted now</source>
        <translation>Klávesnice neodpovídá: %1 se nyní odstraní</translation>
    </message>
    <message>
        <source>The keyboard does not answer: the page switches to %1 without the values it did not tell</source>
        <translation>Klávesnice neodpovídá: stránka přepne na %1 bez hodnot, které nesdělila</translation>
    </message>
    <message>
        <source>%1 was unplugged or another keyboard took its place; nothing was changed.</source>
        <translation>%1 byla odpojena nebo její místo zaujala jiná klávesnice; nic nebylo změněno.</translation>
    </message>
</context>
<context>
    <name>DFirmwareFetch</name>
    <message>
        <source>Asking the update server…</source>
        <translation>Dotazování aktualizačního serveru…</translation>
    </message>
    <message>
        <source>Fetching the firmware: %1%</source>
        <translation>Stahování firmwaru: %1 %</translation>
    </message>
</context>
<context>
    <name>DFirmwareUpgradeManager</name>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizovat firmware</translation>
    </message>
    <message>
        <source>%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 into it now?</source>
        <translation>%1 (firmware %2) čeká v režimu aktualizace firmwaru. Zapsat do klávesnice nyní firmware %3?</translation>
    </message>
    <message>
        <source>The firmware update for %1 could not be verified</source>
        <translation>Aktualizaci firmwaru pro %1 nelze ověřit</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server cannot be reached.</source>
        <translation>Firmware pro %1 nelze stáhnout: aktualizační server není dostupný.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused the login.</source>
        <translation>Firmware pro %1 nelze stáhnout: aktualizační server odmítl přihlášení.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the transfer from the update server was cut off.</source>
        <translation>Firmware pro %1 nelze stáhnout: přenos z aktualizačního serveru byl přerušen.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused to send it.</source>
        <translation>Firmware pro %1 nelze stáhnout: aktualizační server jej odmítl odeslat.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for this keyboard.</source>
        <translation>Firmware pro %1 nelze stáhnout: aktualizační server nemá pro tuto klávesnici žádný firmware.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for these keyboards.</source>
        <translation>Firmware pro %1 nelze stáhnout: aktualizační server nemá pro tyto klávesnice žádný firmware.</translation>
    </message>
    <message>
        <source>The update server has no firmware for %1.</source>
        <translation>Aktualizační server nemá pro %1 žádný firmware.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: it could not be saved on this computer.</source>
        <translation>Firmware pro %1 nelze stáhnout: nelze jej uložit do tohoto počítače.</translation>
    </message>
    <message>
        <source>%1 is waiting in its firmware upgrade mode.</source>
        <translation>%1 čeká v režimu aktualizace firmwaru.</translation>
    </message>
    <message>
        <source>Press &quot;Firmware upgrade check&quot; in the settings or plug the keyboard in again to try once more.</source>
        <translation>Stiskněte v nastavení „Zkontrolovat aktualizaci firmwaru“ nebo klávesnici znovu připojte a zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.</source>
        <translation>%1 už nečeká v režimu aktualizace firmwaru; nic do ní nebylo zapsáno.</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Informace o firmwaru</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klasický</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zamknout počítač</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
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
        <translation>1. Vysvětlení</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2. Vysvětlení</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3. Vysvětlení</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4. Vysvětlení</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5. Vysvětlení</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Vysvětlení</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Nejprve přejděte do režimu kalibrace kláves;</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Zadat klávesu?</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key Config</source>
        <translation>Nastavení klávesy</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Vybrat aplikaci</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Vyberte umístění aplikace</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Vyberte aplikaci</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Zadejte text ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of this text. Please shorten it.</source>
        <translation>Text je příliš dlouhý: klávesa pojme nejvýše %1 bajtů textu, u tohoto textu zhruba %2 znaků. Zkraťte jej.</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>Keyboard Light</source>
        <translation>Podsvícení klávesnice</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Static</source>
        <translation>Statický</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Směr:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Plné barvy</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Horní barva</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Spodní barva</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Vlastní osvětlení</translation>
    </message>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Režim osvětlení</translation>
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
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Dýchání</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vlna</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Třpyt</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Automatické vlnění</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Pruhy</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Vlnění</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reakce na stisk</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kříž</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Ohňostroj</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Odezva na rychlost</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Hudební rytmus</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Vlastní osvětlení</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Srážka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vypnuto</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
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
        <translation>Způsob přehrávání</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Počet přehrání</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Počet přehrání 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Přiřadit makro</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Přehrát jednou</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Přehrát vícekrát</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Nepřetržité přehrávání zap./vyp.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Přehrávat, dokud je přiřazená klávesa stisknutá</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>Nahrávání makra</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Skupina maker</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Nastavení prodlevy</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Nahrávat prodlevy</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Bez prodlevy</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Výchozí prodleva</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Seznam událostí</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Záznam je prázdný</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Vložit událost</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Vložit událost za</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Vložit událost před</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Událost klávesnice</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Událost myši</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Vlastnost</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Prodleva</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Stisk klávesy</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Levý klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Prostřední klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravý klik</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Makro se nepodařilo přidat</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Makro přidáno</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Počet maker dosáhl maxima</translation>
    </message>
    <message>
        <source>The macro is bound to keys, please remove the binding first</source>
        <translation>Makro je přiřazeno klávesám, nejprve přiřazení odeberte</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Makro smazáno</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Nejprve vyberte makro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Záznam makra vymazán</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>Název makra nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Název makra změněn</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Nejprve vyberte pozici</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Zadejte klávesu</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Počet nahraných událostí dosáhl limitu</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Vloženo</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Upraveno</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Nejprve vyberte složku pro uložení</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Makro se nepodařilo exportovat</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro exportováno</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Makro se nepodařilo importovat</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro importováno</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Spustit nahrávání makra</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Zastavit nahrávání makra</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: the recording starts once it lets go</source>
        <translation>Klávesnici drží jiný program: nahrávání začne, jakmile ji uvolní</translation>
    </message>
    <message>
        <source>The keyboard is free: recording</source>
        <translation>Klávesnice je volná: nahrává se</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Klávesnici drží jiný program: klávesy budou převzaty, jakmile ji uvolní</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Klávesnice je volná: stiskněte klávesu</translation>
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
        <translation>Myš vlevo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Myš střed</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Myš vpravo</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Klávesa pro odstřelovače</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Tlačítko myši</translation>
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
        <translation>Přehrát/Pozastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Další skladba</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Hlasitost +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Hlasitost -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Jas obrazovky +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Jas obrazovky -</translation>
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
        <translation>Když je zámek Win zapnutý:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Zakázat klávesu Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Zakázat SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Zakázat ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Zakázat ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Spánek osvětlení po:</translation>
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
        <translation>s</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Spánek klávesnice po:</translation>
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
        <translation>min</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Zakázat spánek</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Režim gamepadu:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Vlastnosti klávesnice</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Obnovit aktuální profil</translation>
    </message>
    <message>
        <source>No keyboard settings program of the desktop was found</source>
        <translation>Systémový program pro nastavení klávesnice nebyl nalezen</translation>
    </message>
    <message>
        <source>The keyboard settings could not be opened</source>
        <translation>Nastavení klávesnice se nepodařilo otevřít</translation>
    </message>
</context>
<context>
    <name>DPressModeSelector</name>
    <message>
        <source>Light Press</source>
        <translation>Lehký stisk</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Silný stisk</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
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
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Pokročilé klávesy</translation>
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
        <translation>Pokročilé klávesy</translation>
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
        <translation>Vytvořit</translation>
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
        <translation>Klávesa má dvě funkce: jednu při podržení a druhou při klepnutí.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržení</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klepnutí</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Doba podržení</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Stisknutím této klávesy zapnete nebo vypnete nepřetržité spouštění.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Žádné pokročilé klávesy</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Jedna klávesa</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Po dokončení konfigurace pokročilých kláves přejděte do „XXXXX-&gt;XXXXX“ a dokončete přiřazení.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Při volbě „Jedna klávesa“ stačí kliknout na klávesu a konfigurace je hotová; 
Při volbě „Kombinace kláves“ je třeba vybrat alespoň jednu modifikační klávesu a jednu další klávesu, aby se kombinace zadala, např. L_Shift+A nebo L_Shift+L_Ctrl+A;</translation>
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
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázek na pozadí</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Spouštět při startu systému (minimalizovaně)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Při zavření minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizace programu</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Zkontrolovat aktualizaci firmwaru</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Obchod</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Tovrel</source>
        <translation>Tovrel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Aplikace</translation>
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
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>https://www.tovrel.example</source>
        <translation>https://www.tovrel.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrý</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Růžový</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiný</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Tovrel, all rights reserved.</source>
        <translation>Copyright (C) 2026 Tovrel, všechna práva vyhrazena.</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientní světlo</translation>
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
        <translation>Všechny klávesy aktuální klávesnice</translation>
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
        <translation>Hudební podsvícení neslyší zvukový výstup: %1. Zkusí to samo znovu.</translation>
    </message>
</context>
<context>
    <name>DStoreSaveFailure</name>
    <message>
        <source>The setting was not saved: its file is not an ordinary file</source>
        <translation>Nastavení nebylo uloženo: jeho soubor není běžný soubor</translation>
    </message>
    <message>
        <source>The setting was not saved: its file belongs to another user</source>
        <translation>Nastavení nebylo uloženo: jeho soubor patří jinému uživateli</translation>
    </message>
    <message>
        <source>The setting was not saved: its file cannot be changed</source>
        <translation>Nastavení nebylo uloženo: jeho soubor nelze změnit</translation>
    </message>
    <message>
        <source>The setting was not saved: its file is far larger than any the program writes</source>
        <translation>Nastavení nebylo uloženo: jeho soubor je mnohem větší než jakýkoli, který program zapisuje</translation>
    </message>
    <message>
        <source>The setting was not saved: the disk is full</source>
        <translation>Nastavení nebylo uloženo: disk je plný</translation>
    </message>
    <message>
        <source>The setting was not saved: its file would be larger than any the program reads</source>
        <translation>Nastavení nebylo uloženo: jeho soubor by byl větší než jakýkoli, který program čte</translation>
    </message>
    <message>
        <source>The setting was not saved: the file system is read-only</source>
        <translation>Nastavení nebylo uloženo: systém souborů je jen pro čtení</translation>
    </message>
    <message>
        <source>The setting was not saved: permission denied</source>
        <translation>Nastavení nebylo uloženo: přístup odepřen</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>Nastavení nebylo uloženo</translation>
    </message>
    <message>
        <source>the file to be written belongs to another user</source>
        <translation>zapisovaný soubor patří jinému uživateli</translation>
    </message>
    <message>
        <source>the file to be written cannot be changed</source>
        <translation>zapisovaný soubor nelze změnit</translation>
    </message>
    <message>
        <source>the file to be written is far larger than any the program writes</source>
        <translation>zapisovaný soubor je mnohem větší než jakýkoli, který program zapisuje</translation>
    </message>
    <message>
        <source>the file to be written would be larger than any the program reads</source>
        <translation>zapisovaný soubor by byl větší než jakýkoli, který program čte</translation>
    </message>
    <message>
        <source>the file to be written is not an ordinary file</source>
        <translation>zapisovaný soubor není běžný soubor</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>systém souborů je jen pro čtení</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profil se nepodařilo exportovat</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profil se nepodařilo importovat</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Makro se nepodařilo exportovat</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Makro se nepodařilo importovat</translation>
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
        <translation>Body aktivace akcí DKS</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>This profile holds no values of its own for this key: they were lost before the keyboard told them. A value set here gives it values of its own again</source>
        <translation>Tento profil nemá pro tuto klávesu vlastní hodnoty: byly ztraceny dříve, než je klávesnice sdělila. Hodnota nastavená zde jí opět dá vlastní hodnoty</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Aktivace</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Stisk</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Uvolnění</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Sledování dráhy</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Citlivost stisku a uvolnění</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Rychlá aktivace</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Obnovit citlivost</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Potlačení zákmitů kláves</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Frekvence dotazování</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Režim kalibrace kláves</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Spustit kalibraci</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Zastavit kalibraci</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Nastavte dráhu aktivace a dráhu resetu podle toho, jak chcete klávesu stisknout nebo uvolnit.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Dráhu stisku (aktivace) a uvolnění (resetu) pro rychlou aktivaci můžete nastavit zvlášť.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Kalibrace všech kláves</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Kalibrace kláves</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Dráha aktivace klávesy</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>V oblasti klávesnice výše vyberte jednu nebo více kláves a poté upravte jejich aktivaci.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Pokud na klávesnici vyměníte spínač za některý z níže zobrazených, vyberte v oblasti klávesnice výše příslušnou klávesu a poté klikněte na tlačítko níže pro přepnutí.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Po výměně se spínač zobrazí v odpovídající barvě; aby se vyrovnaly rozdíly mezi různými spínači, je nutná kalibrace kláves.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkce:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Mrtvá zóna</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Horní mrtvá zóna</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Spodní mrtvá zóna</translation>
    </message>
    <message>
        <source>The keyboard has not told this key's values yet</source>
        <translation>Klávesnice zatím nesdělila hodnoty této klávesy</translation>
    </message>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Dráha</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Spínač</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Oddělená citlivost</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Stisk/Uvolnění</translation>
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
        <translation>Vysvětlení typů spínačů</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Nebyly přidány žádné vlastní funkce</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Vysvětlení</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Přejít do režimu kalibrace</translation>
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
        <translation>Sledování síly stisku</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Mrtvá zóna</translation>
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
        <translation>Aktualizace programu</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Je k dispozici nová verze aplikace. Chcete ji aktualizovat?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Průběh stahování:</translation>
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
        <translation>Načítání...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizovat firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Během aktualizace firmwaru zařízení neodpojujte!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualizace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizace se nezdařila</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Reconnect it, then press Update.</source>
        <translation>Aktualizace selhala: spojení s klávesnicí bylo ztraceno. Připojte ji znovu a stiskněte Aktualizovat.</translation>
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
        <translation>Virtuální klávesnice</translation>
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
        <translation>Program ukončen</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Konflikt, program přestal fungovat!</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Hlasitost +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Hlasitost -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Přehrát/Pozastavit</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Další skladba</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Jas obrazovky +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Jas obrazovky -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Myš vlevo</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Myš střed</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Myš vpravo</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Klávesa pro odstřelovače</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Přepnout okna</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zamknout počítač</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Zamknout/odemknout Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Zamknout Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Odemknout Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Výchozí vrstva</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Vrstva FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Vrstva FN1</translation>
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
        <translation>Přepnout na 2,4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Přepnout na USB</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Celkové podsvícení</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Interaktivní podsvícení</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Veškeré podsvícení</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Jas +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Jas -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Rychlost +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Rychlost -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Plnobarevný režim</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Horní barva změněna</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Spodní barva změněna</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Směr +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Směr -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Směr dokola</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Vlastní 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Vlastní 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Zavřít vše</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Vypnout podsvícení</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Vypnout boční světlo</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Zastavit boční světlo</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Osa X vlevo</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Osa X vpravo</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Osa Y nahoru</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Osa Y dolů</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Osa Z dopředu</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Osa Z dozadu</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Rotace Z dopředu</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Rotace Z dozadu</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Rotace X vlevo</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Rotace X vpravo</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Rotace Y nahoru</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Rotace Y dolů</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Plynová páka</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Výškovka</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Plyn</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Směrovka</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Spoušť</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Tlačítko 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Tlačítko 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Tlačítko 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Tlačítko 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Tlačítko 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Tlačítko 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Tlačítko 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Tlačítko 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Tlačítko 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Tlačítko 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Tlačítko 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Tlačítko 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Šipka nahoru</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Šipka dolů</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Šipka vlevo</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Šipka vpravo</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Levá páčka nahoru</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Levá páčka dolů</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Levá páčka vlevo</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Levá páčka vpravo</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Pravá páčka nahoru</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Pravá páčka dolů</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Pravá páčka vlevo</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Pravá páčka vpravo</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Levá spoušť</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Pravá spoušť</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Tlačítko A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Tlačítko B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Tlačítko X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Tlačítko Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Klávesa nabídky</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Levá páčka stisk</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Pravá páčka stisk</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Levé tlačítko LB</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Pravé tlačítko RB</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korejština/angličtina</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Čínština</translation>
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
        <translation>Nelze přemapovat</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimalizovat(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximalizovat(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Obnovit(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Ukončit(&amp;Q)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Levý klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Prostřední klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravý klik</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Zadejte klávesu</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Zadejte prodlevu</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Po nahrání skupiny maker přejděte na</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Přiřazení kláves</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>pro dokončení přiřazení.</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Složka pro uložení</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>The file already exists. Replace it?</source>
        <translation>Soubor už existuje. Nahradit ho?</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Otevřít soubor makra</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Soubory maker (*.xml)</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázek na pozadí</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Spouštět při startu systému (minimalizovaně)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Při zavření minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Zkontrolovat aktualizaci firmwaru</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizace programu</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nebyla nalezena žádná zařízení k aktualizaci</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Nebyla nalezena nová verze programu</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Nepodařilo se připojit k serveru</translation>
    </message>
    <message>
        <source>The update server refused the login</source>
        <translation>Aktualizační server odmítl přihlášení</translation>
    </message>
    <message>
        <source>The update server has no update information for this program</source>
        <translation>Aktualizační server nemá pro tento program žádné informace o aktualizaci</translation>
    </message>
    <message>
        <source>The transfer from the update server was cut off</source>
        <translation>Přenos z aktualizačního serveru byl přerušen</translation>
    </message>
    <message>
        <source>The update server refused to send the file</source>
        <translation>Aktualizační server odmítl odeslat soubor</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer</source>
        <translation>Stažený soubor nelze uložit do tohoto počítače</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Chyba sítě, zkontrolujte připojení</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Nastavení použito</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Nastavení selhalo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Počet Snap Tap dosáhl maxima</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap vytvořen</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap smazán</translation>
    </message>
    <message>
        <source>Open PRCS function</source>
        <translation>Zapnout funkci PRCS</translation>
    </message>
    <message>
        <source>Close PRCS function</source>
        <translation>Vypnout funkci PRCS</translation>
    </message>
    <message>
        <source>Failed to switch PRCS function, please try again</source>
        <translation>Funkci PRCS se nepodařilo přepnout, zkuste to znovu</translation>
    </message>
    <message>
        <source>Successfully saved PRCS configuration</source>
        <translation>Konfigurace PRCS uložena</translation>
    </message>
    <message>
        <source>Failed to save PRCS configuration, please try again</source>
        <translation>Konfiguraci PRCS se nepodařilo uložit, zkuste to znovu</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Vyberte v náhledu vpravo 2 klávesy pro Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap sleduje 2 vybrané klávesy a aktivuje je podle zvoleného nastavení.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Všechny klávesy aktuální klávesnice</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap je prázdný</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Uložit do zařízení</translation>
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
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vlna</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Zařízení nemá ambientní světlo</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Klávesnice/Ambient</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Operace selhala</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>Název vlastního osvětlení nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Vlastní osvětlení bylo přejmenováno</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Vlastní osvětlení se nepodařilo přejmenovat</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statický</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Směr:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Plné barvy</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Horní barva</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Spodní barva</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Vlastní osvětlení</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Dýchání</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Had</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reakce na stisk</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Vlnění</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Třpyt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kříž</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Odezva na rychlost</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Automatické vlnění</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Pruhy</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Ohňostroj</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Hudební rytmus</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Srážka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Magnetický spínač 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Magnetický spínač 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Magnetický spínač 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Magnetický spínač 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Magnetický spínač 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Magnetický spínač 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Magnetický spínač 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Magnetický spínač 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Magnetický spínač 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Magnetický spínač 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Magnetický spínač 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Magnetický spínač 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Magnetický spínač 13</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>Magnetický spínač</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Nejprve přejděte do režimu kalibrace kláves;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Je-li zapnuto, rychlá aktivace skončí až po úplném uvolnění klávesy.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Je-li vypnuto, klávesa se uvolní až tehdy, když spínač znovu projde bodem aktivace, a rychlá aktivace skončí.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Nastavte, jak dlouho musí být klávesa stisknutá, aby se aktivovala.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Když je zapnutá kalibrace všech kláves, stiskněte všechny klávesy, aby se kalibrace dokončila.</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Dráha</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Spínač</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Mrtvá zóna</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Vyberte jednu klávesu;</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. Klikněte na „Spustit kalibraci“;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Stiskněte vybranou klávesu;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Zobrazí se výsledek kalibrace;</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. Klikněte na tlačítko „Spustit kalibraci“;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Stiskněte klávesy, které chcete kalibrovat (až na doraz);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Počkejte, až se příslušná klávesa označí – kalibrace klávesy je tím dokončena;</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. Klikněte na tlačítko „Zastavit kalibraci“.</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Běžné klávesy</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Speciální klávesy</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Počet pokročilých kláves dosáhl maxima</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Pokročilá klávesa vytvořena</translation>
    </message>
    <message>
        <source>The senior key is bound to keys, please remove the binding first</source>
        <translation>Pokročilá klávesa je přiřazena klávesám, nejprve přiřazení odeberte</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Pokročilá klávesa odstraněna</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Jedna klávesa</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržení</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klepnutí</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Doba podržení</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Žádné pokročilé klávesy</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Klávesa má dvě funkce: jednu při podržení a druhou při klepnutí.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Stisknutím této klávesy zapnete nebo vypnete nepřetržité spouštění.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Po dokončení konfigurace pokročilých kláves přejděte do</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>Při volbě „Jedna klávesa“ stačí kliknout na klávesu a konfigurace je hotová;</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Při volbě „Kombinace kláves“ je třeba vybrat alespoň jednu modifikační klávesu a jednu další klávesu, aby se kombinace zadala, např. L_Shift+A nebo L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Klávesa může plnit až čtyři funkce: 1 až 4 funkce lze přiřadit podle čtyř různých hloubek stisku.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Když jsou aktivovány obě klávesy KEY1 i KEY2, zruší se ta, která se aktivovala dříve.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Když jsou aktivovány obě klávesy KEY1 i KEY2 a KEY2 se aktivovala dříve, její aktivace se zruší. Jinak se KEY1 a KEY2 aktivují normálně.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Když jsou aktivovány obě klávesy KEY1 i KEY2 a KEY1 se aktivovala dříve, její aktivace se zruší. Jinak se KEY1 a KEY2 aktivují normálně.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Když jsou aktivovány obě klávesy KEY1 i KEY2, zruší se aktivace obou.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Body aktivace akcí DKS</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Novou verzi aplikace se nepodařilo stáhnout</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Aktualizaci nebylo možné ověřit</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Je k dispozici nová verze aplikace. Chcete ji aktualizovat?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Průběh stahování:</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Pokud tuto verzi přeskočíte, nebudou se pro ni již zobrazovat upozornění na aktualizaci</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Nová verze byla stažena. Chcete ji nyní nainstalovat?</translation>
    </message>
    <message>
        <source>The installer could not be started</source>
        <translation>Instalační program se nepodařilo spustit</translation>
    </message>
    <message>
        <source>The updater could not be started</source>
        <translation>Aktualizační program se nepodařilo spustit</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the authorisation tool pkexec is not installed. Install the pkexec package and check for updates again, or install the download yourself:</source>
        <translation>Nová verze byla stažena, ale odsud ji nelze nainstalovat: autorizační nástroj pkexec není nainstalován. Nainstalujte balíček pkexec a znovu vyhledejte aktualizace, nebo nainstalujte stažený soubor sami:</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the updater beside the program is missing. The download is kept here:</source>
        <translation>Nová verze byla stažena, ale odsud ji nelze nainstalovat: aktualizační program vedle programu chybí. Stažené soubory jsou uloženy zde:</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed: %2</source>
        <translation>Aktualizaci na verzi %1 nebylo možné nainstalovat: %2</translation>
    </message>
    <message>
        <source>the downloaded files did not pass the security check (a file is not signed by the publisher).</source>
        <translation>stažené soubory neprošly bezpečnostní kontrolou (soubor není podepsán vydavatelem).</translation>
    </message>
    <message>
        <source>its files could not be written into the folder of the program.</source>
        <translation>její soubory nebylo možné zapsat do složky programu.</translation>
    </message>
    <message>
        <source>the authorisation to install it was refused or cancelled.</source>
        <translation>oprávnění k instalaci bylo odepřeno nebo zrušeno.</translation>
    </message>
    <message>
        <source>an earlier update was cut off and its files could not be put back.</source>
        <translation>předchozí aktualizace byla přerušena a její soubory nebylo možné obnovit.</translation>
    </message>
    <message>
        <source>the program was still running a minute after it handed the update over, and its files cannot be replaced while it runs.</source>
        <translation>program stále běžel minutu poté, co předal aktualizaci, a jeho soubory nelze nahradit, dokud běží.</translation>
    </message>
    <message>
        <source>Nothing was changed. The download was deleted; the next update fetches it afresh.</source>
        <translation>Nic nebylo změněno. Stažené soubory byly smazány; příští aktualizace je stáhne znovu.</translation>
    </message>
    <message>
        <source>Reinstall the program with the package manager of your system; until then no update can be installed.</source>
        <translation>Přeinstalujte program pomocí správce balíčků vašeho systému; do té doby nelze nainstalovat žádnou aktualizaci.</translation>
    </message>
    <message>
        <source>An earlier update of the program was cut off and its files could not be put back.</source>
        <translation>Předchozí aktualizace programu byla přerušena a její soubory nebylo možné obnovit.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Přepnout profil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Spustit aplikaci</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Nastavení klávesy</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podsvícení klávesnice</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientní světlo</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Zamknout klávesnici</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Zjistit stav baterie</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Zastavit podsvícení</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Nahrávání osvětlení</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Když je zámek Win zapnutý:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Zakázat klávesu Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Zakázat SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Zakázat ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Zakázat ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Spánek osvětlení po:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Spánek klávesnice po:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Obnovit aktuální profil</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Vlastnosti klávesnice</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Zakázat spánek</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad vypnut</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klasický</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Waiting for the keyboard</source>
        <translation>Čekání na klávesnici</translation>
    </message>
    <message>
        <source>Go on recording</source>
        <translation>Pokračovat v nahrávání</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>Název produktu:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Průběh aktualizace:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuální verze:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nová verze:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončeno</translation>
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
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>DFirmwareWriteBoxes</name>
    <message>
        <source>Update failed: the firmware was refused before anything was written to the keyboard.</source>
        <translation>Aktualizace selhala: firmware byl odmítnut dříve, než se do klávesnice cokoli zapsalo.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, it is offered the firmware again.</source>
        <translation>Aktualizace selhala: spojení s klávesnicí bylo ztraceno. Jakmile bude opět v režimu aktualizace firmwaru, firmware jí bude nabídnut znovu.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard did not take the firmware in %1 attempts. It stays in its firmware upgrade mode.</source>
        <translation>Aktualizace selhala: klávesnice nepřijala firmware ani po %1 pokusech. Zůstává v režimu aktualizace firmwaru.</translation>
    </message>
</context>
</TS>
