<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Klawiatura nie jest już nasłuchiwana: kliknij tutaj, aby wznowić</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Przypisz profil</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Zmień przypisanie klawisza</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Przypisać jaki klawisz?</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Default layer</source>
        <translation>Warstwa domyślna</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Warstwa FN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcja:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Zmień przypisanie klawisza</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uruchom aplikację</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Przełącz profil</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Konfiguracja klawisza</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podświetlenie klawiatury</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Oświetlenie nastrojowe</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Klawisze zaawansowane</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Najpierw wybierz klawisz</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Liczba klawiszy z tym rodzajem zdarzenia osiągnęła limit</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operacja zakończona</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Ustawienie nie powiodło się, tekst jest pusty</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Operacja nie powiodła się</translation>
    </message>
    <message>
        <source>Please select an executable application</source>
        <translation>Wybierz aplikację wykonywalną</translation>
    </message>
    <message>
        <source>Please record a macro first</source>
        <translation>Najpierw nagraj makro</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznany</translation>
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
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Too many keys were typed while a key was held: %1 of them were lost</source>
        <translation>Podczas przytrzymywania klawisza wpisano zbyt wiele klawiszy: %1 z nich zostało utraconych</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Inny program przechwycił klawiaturę: klawisze zostaną przyjęte, gdy ją zwolni</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Klawiatura jest wolna: naciśnij klawisz</translation>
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
        <translation>Oświetlenie niestandardowe</translation>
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
        <translation>%1 nie jest zwykłym plikiem: pozostaje bez zmian, nic nie jest z niego odczytywane ani w nim zapisywane</translation>
    </message>
    <message>
        <source>trigger values</source>
        <translation>wartości wyzwalania</translation>
    </message>
    <message>
        <source>sleep times</source>
        <translation>czasy uśpienia</translation>
    </message>
    <message>
        <source>key lights</source>
        <translation>podświetlenie klawiszy</translation>
    </message>
    <message>
        <source>side lights</source>
        <translation>podświetlenie boczne</translation>
    </message>
    <message>
        <source>custom lighting in use</source>
        <translation>używane oświetlenie niestandardowe</translation>
    </message>
    <message>
        <source>What the keyboard told of its %1 was not saved and is lost as the program ends</source>
        <translation>To, co klawiatura zgłosiła o swoich ustawieniach (%1), nie zostało zapisane i przepadnie po zamknięciu programu</translation>
    </message>
    <message>
        <source>%1 may not be read (permission denied): it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 nie może być odczytany (odmowa dostępu): pozostaje bez zmian, nic nie jest z niego odczytywane ani w nim zapisywane</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>Nie można odczytać %1: pozostaje bez zmian, nic nie jest z niego odczytywane ani w nim zapisywane</translation>
    </message>
    <message>
        <source>%1 belongs to another user: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 należy do innego użytkownika: pozostaje bez zmian, nic nie jest z niego odczytywane ani w nim zapisywane</translation>
    </message>
    <message>
        <source>%1 is far larger than any file the program writes: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 jest znacznie większy niż jakikolwiek plik zapisywany przez program: pozostaje bez zmian, nic nie jest z niego odczytywane ani w nim zapisywane</translation>
    </message>
    <message>
        <source>A switch type kept for a key is not one this keyboard has: the key keeps its own</source>
        <translation>Typ przełącznika zachowany dla klawisza nie występuje w tej klawiaturze: klawisz zachowuje własny</translation>
    </message>
    <message>
        <source>The keyboard had not told these keys' values before another profile's were sent; their own values are lost: %1. A value set for such a key on the trigger page gives it values of its own again</source>
        <translation>Klawiatura nie podała wartości tych klawiszy, zanim wysłano wartości innego profilu; ich własne wartości zostały utracone: %1. Wartość ustawiona dla takiego klawisza na stronie wyzwalania znów daje mu własne wartości</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista urządzeń</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Urządzenie nie jest podłączone</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Przypisanie klawiszy</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Klawisze zaawansowane</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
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
        <translation>Trwa kalibracja klawiszy, chwileczkę</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Najpierw przełącz na tryb kalibracji klawiszy</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Najpierw wybierz klawisz</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operacja zakończona</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Kalibracja klawiszy zakończona</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Trwa kalibracja klawiszy</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Kalibracja klawiszy nie powiodła się</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Naciśnij wszystkie klawisze</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Trwa kalibracja wszystkich klawiszy ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Naciśnij klawisze</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Trwa kalibracja klawiszy ...</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Przesłano konfigurację</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Nie udało się przesłać konfiguracji, spróbuj ponownie</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Urządzenie jest offline</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Urządzenie zostało włączone</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Nie udało się otworzyć urządzenia, spróbuj ponownie</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad wyłączony</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klasyczny</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Podświetlenie nie może usypiać później niż klawiatura</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Czas uśpienia klawiatury jest zbyt krótki</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Nie udało się ustawić czasu uśpienia</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Ustawiono czas uśpienia</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Uwaga: urządzenie zostanie uruchomione ponownie!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Liczba profili osiągnęła maksimum</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Nie udało się utworzyć: węzeł indeksu już istnieje, sprawdź</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Nie udało się utworzyć profilu</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Utworzono profil</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Musi pozostać co najmniej jeden profil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Usunięto profil</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Nie udało się usunąć profilu</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Zmieniono profil</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>Nazwa profilu nie może być pusta</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Nie udało się zmienić profilu</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Folder zapisu</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Najpierw wybierz folder zapisu</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Ten węzeł indeksu nie istnieje</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Wyeksportowano profil</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Nie udało się wyeksportować profilu</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Otwórz plik profilu</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Pliki profili (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Najpierw wybierz plik do importu</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Zaimportowano profil</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Nie udało się zaimportować profilu</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Operacja nie powiodła się</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Zresetować bieżący profil?</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Tryb mieszanych przełączników</translation>
    </message>
    <message>
        <source>Too many macro or advanced keys: at most 10 and 40 fit the keyboard</source>
        <translation>Za dużo makr lub klawiszy zaawansowanych: klawiatura mieści najwyżej 10 i 40</translation>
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
        <translation>Test klawiszy</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>Przełącz tryb główny</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>The macro on key %1 has %2 events; at most %3 fit the keyboard</source>
        <translation>Makro na klawiszu %1 zawiera zdarzenia (%2); klawiatura mieści ich najwyżej %3</translation>
    </message>
    <message>
        <source>The keyboard does not answer; what it was doing has been stopped</source>
        <translation>Klawiatura nie odpowiada; bieżąca operacja została zatrzymana</translation>
    </message>
    <message>
        <source>The keyboard answers again</source>
        <translation>Klawiatura znów odpowiada</translation>
    </message>
    <message>
        <source>Download config to %1 failed: %2</source>
        <translation>Nie udało się przesłać konfiguracji do %1: %2</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>Przesłano konfigurację do %1</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>Nie udało się przesłać konfiguracji do %1, spróbuj ponownie</translation>
    </message>
    <message>
        <source>The reset did not finish: another profile was chosen</source>
        <translation>Resetowanie nie zostało ukończone: wybrano inny profil</translation>
    </message>
    <message>
        <source>%1 is being opened: its profiles can be changed once it is open</source>
        <translation>Trwa otwieranie %1: profile można zmienić po zakończeniu otwierania</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: it is deleted once they are stored</source>
        <translation>Odczyt wartości klawiatury do %1: profil zostanie usunięty, gdy zostaną zapisane</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: the page switches to %2 once they are stored</source>
        <translation>Odczyt wartości klawiatury do %1: strona przełączy się na %2, gdy zostaną zapisane</translation>
    </message>
    <message>
        <source>The deletion of %1 was given up</source>
        <translation>Usunięcie %1 zostało porzucone</translation>
    </message>
    <message>
        <source>The choice of %1 was given up</source>
        <translation>Wybór %1 został porzucony</translation>
    </message>
    <message>
        <source>The keyboard does not answer: %1 is deleted now</source>
        <translation>Klawiatura nie odpowiada: %1 zostaje teraz usunięty</translation>
    </message>
    <message>
        <source>The keyboard does not answer: the page switches to %1 without the values it did not tell</source>
        <translation>Klawiatura nie odpowiada: strona przełącza się na %1 bez wartości, których nie podała</translation>
    </message>
    <message>
        <source>%1 was unplugged or another keyboard took its place; nothing was changed.</source>
        <translation>%1 została odłączona lub jej miejsce zajęła inna klawiatura; nic nie zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>DFirmwareFetch</name>
    <message>
        <source>Asking the update server…</source>
        <translation>Odpytywanie serwera aktualizacji…</translation>
    </message>
    <message>
        <source>Fetching the firmware: %1%</source>
        <translation>Pobieranie oprogramowania układowego: %1%</translation>
    </message>
</context>
<context>
    <name>DFirmwareUpgradeManager</name>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizuj oprogramowanie układowe</translation>
    </message>
    <message>
        <source>%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 into it now?</source>
        <translation>%1 (oprogramowanie układowe %2) czeka w trybie aktualizacji oprogramowania układowego. Zapisać teraz oprogramowanie układowe %3?</translation>
    </message>
    <message>
        <source>The firmware update for %1 could not be verified</source>
        <translation>Nie można zweryfikować aktualizacji oprogramowania układowego dla %1</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server cannot be reached.</source>
        <translation>Nie można pobrać oprogramowania układowego dla %1: serwer aktualizacji jest nieosiągalny.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused the login.</source>
        <translation>Nie można pobrać oprogramowania układowego dla %1: serwer aktualizacji odrzucił logowanie.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the transfer from the update server was cut off.</source>
        <translation>Nie można pobrać oprogramowania układowego dla %1: przesyłanie z serwera aktualizacji zostało przerwane.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused to send it.</source>
        <translation>Nie można pobrać oprogramowania układowego dla %1: serwer aktualizacji odmówił jego wysłania.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for this keyboard.</source>
        <translation>Nie można pobrać oprogramowania układowego dla %1: serwer aktualizacji nie ma oprogramowania układowego dla tej klawiatury.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for these keyboards.</source>
        <translation>Nie można pobrać oprogramowania układowego dla %1: serwer aktualizacji nie ma oprogramowania układowego dla tych klawiatur.</translation>
    </message>
    <message>
        <source>The update server has no firmware for %1.</source>
        <translation>Serwer aktualizacji nie ma oprogramowania układowego dla %1.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: it could not be saved on this computer.</source>
        <translation>Nie można pobrać oprogramowania układowego dla %1: nie można go zapisać na tym komputerze.</translation>
    </message>
    <message>
        <source>%1 is waiting in its firmware upgrade mode.</source>
        <translation>%1 czeka w trybie aktualizacji oprogramowania układowego.</translation>
    </message>
    <message>
        <source>Press &quot;Firmware upgrade check&quot; in the settings or plug the keyboard in again to try once more.</source>
        <translation>Naciśnij „Sprawdź aktualizację oprogramowania układowego” w ustawieniach lub podłącz klawiaturę ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.</source>
        <translation>%1 nie czeka już w trybie aktualizacji oprogramowania układowego; nic nie zostało na nią zapisane.</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Informacje o oprogramowaniu układowym</translation>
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
        <translation>Gamepad klasyczny</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zablokuj komputer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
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
        <translation>1. Objaśnienie</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2. Objaśnienie</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3. Objaśnienie</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4. Objaśnienie</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5. Objaśnienie</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Objaśnienie</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Najpierw włącz tryb kalibracji klawiszy;</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Wprowadzić klawisz?</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key Config</source>
        <translation>Konfiguracja klawisza</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Wybierz aplikację</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Wybierz lokalizację aplikacji</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Wybierz aplikację</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Wpisz tekst ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of this text. Please shorten it.</source>
        <translation>Tekst jest za długi: klawisz mieści najwyżej %1 bajtów tekstu (znaków tego tekstu: około %2). Skróć go.</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>Keyboard Light</source>
        <translation>Podświetlenie klawiatury</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Static</source>
        <translation>Statyczny</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Kierunek:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Pełny kolor</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Kolor górny</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Kolor dolny</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Oświetlenie niestandardowe</translation>
    </message>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Tryb oświetlenia</translation>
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
        <translation>Oddech</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Migotanie</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Automatyczne kręgi</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Prążki</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Zorza</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Kręgi</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reakcja</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fajerwerki</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Reakcja na prędkość</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Rytm muzyki</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Oświetlenie niestandardowe</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Zderzenie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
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
        <translation>Rodzaj odtwarzania</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Liczba odtworzeń</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Liczba odtworzeń 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Przypisz makro</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Odtwórz raz</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Odtwórz wiele razy</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Odtwarzanie ciągłe wł./wył.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Odtwarzaj, dopóki przypisany klawisz jest wciśnięty</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>Nagrywanie makra</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Grupa makr</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Ustawienie opóźnienia</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Nagrywaj opóźnienia</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Bez opóźnienia</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Domyślne opóźnienie</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Lista zdarzeń</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Nagranie jest puste</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Wstaw zdarzenie</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Wstaw zdarzenie po</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Wstaw zdarzenie przed</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Kliknięcie lewym</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Kliknięcie środkowe</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Kliknięcie prawym</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Nie udało się dodać makra</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Dodano makro</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Liczba makr osiągnęła maksimum</translation>
    </message>
    <message>
        <source>The macro is bound to keys, please remove the binding first</source>
        <translation>Makro jest przypisane do klawiszy, najpierw usuń przypisanie</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Usunięto makro</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Najpierw wybierz makro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Wyczyszczono nagranie makra</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>Nazwa makra nie może być pusta</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Zmieniono nazwę makra</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Najpierw wybierz pozycję</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Wprowadź klawisz</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Liczba nagranych zdarzeń osiągnęła limit</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Wstawiono</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Zmieniono</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Najpierw wybierz folder zapisu</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Nie udało się wyeksportować makra</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Wyeksportowano makro</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Nie udało się zaimportować makra</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Zaimportowano makro</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Rozpocznij nagrywanie makra</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Zatrzymaj nagrywanie makra</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: the recording starts once it lets go</source>
        <translation>Inny program przechwycił klawiaturę: nagrywanie zacznie się, gdy ją zwolni</translation>
    </message>
    <message>
        <source>The keyboard is free: recording</source>
        <translation>Klawiatura jest wolna: trwa nagrywanie</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Inny program przechwycił klawiaturę: klawisze zostaną przyjęte, gdy ją zwolni</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Klawiatura jest wolna: naciśnij klawisz</translation>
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
        <translation>Mysz lewy</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Mysz środek</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Mysz prawy</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Klawisz snajperski</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Przewiń w górę</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Przycisk myszy</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Głośność +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Głośność -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Jasność ekranu +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Jasność ekranu -</translation>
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
        <translation>Gdy blokada Win jest włączona:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Wyłącz klawisz Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Wyłącz SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Wyłącz ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Wyłącz ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Uśpienie oświetlenia po:</translation>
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
        <translation>Uśpienie klawiatury po:</translation>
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
        <translation>Zapobiegaj uśpieniu</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Tryb gamepada:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Właściwości klawiatury</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Zresetuj bieżący profil</translation>
    </message>
    <message>
        <source>No keyboard settings program of the desktop was found</source>
        <translation>Nie znaleziono systemowego programu ustawień klawiatury</translation>
    </message>
    <message>
        <source>The keyboard settings could not be opened</source>
        <translation>Nie udało się otworzyć ustawień klawiatury</translation>
    </message>
</context>
<context>
    <name>DPressModeSelector</name>
    <message>
        <source>Light Press</source>
        <translation>Lekkie naciśnięcie</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Mocne naciśnięcie</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Zmień nazwę</translation>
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
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Klawisze zaawansowane</translation>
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
        <translation>Klawisze zaawansowane</translation>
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
        <translation>Utwórz</translation>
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
        <translation>Klawisz ma dwie funkcje: jedną po przytrzymaniu, drugą po stuknięciu.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Stuknięcie</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Czas przytrzymania</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Naciśnij ten klawisz, aby włączyć lub wyłączyć ciągłe wyzwalanie.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Brak klawiszy zaawansowanych</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Pojedynczy klawisz</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Po zakończeniu konfiguracji klawiszy zaawansowanych przejdź do „XXXXX-&gt;XXXXX”, aby dokończyć przypisanie.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Po wybraniu opcji „Pojedynczy klawisz” wystarczy kliknąć klawisz, aby zakończyć konfigurację; 
Po wybraniu opcji „Kombinacja klawiszy” trzeba wybrać co najmniej jeden klawisz modyfikujący i jeden inny klawisz, aby wprowadzić kombinację, np. L_Shift+A lub L_Shift+L_Ctrl+A;</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Uruchamiaj przy starcie systemu (zminimalizowany)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Minimalizuj do zasobnika przy zamykaniu</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizacja programu</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Sprawdź aktualizację oprogramowania układowego</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Sklep</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Tovrel</source>
        <translation>Tovrel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Aplikacja</translation>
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
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>https://www.tovrel.example</source>
        <translation>https://www.tovrel.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Tovrel, all rights reserved.</source>
        <translation>Copyright (C) 2026 Tovrel, wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere Light</source>
        <translation>Oświetlenie nastrojowe</translation>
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
        <translation>Wszystkie klawisze bieżącej klawiatury</translation>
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
        <translation>Podświetlenie muzyczne nie słyszy wyjścia dźwięku: %1. Spróbuje ponownie samo.</translation>
    </message>
</context>
<context>
    <name>DStoreSaveFailure</name>
    <message>
        <source>The setting was not saved: its file is not an ordinary file</source>
        <translation>Ustawienie nie zostało zapisane: jego plik nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>The setting was not saved: its file belongs to another user</source>
        <translation>Ustawienie nie zostało zapisane: jego plik należy do innego użytkownika</translation>
    </message>
    <message>
        <source>The setting was not saved: its file cannot be changed</source>
        <translation>Ustawienie nie zostało zapisane: jego pliku nie można zmienić</translation>
    </message>
    <message>
        <source>The setting was not saved: its file is far larger than any the program writes</source>
        <translation>Ustawienie nie zostało zapisane: jego plik jest znacznie większy niż jakikolwiek zapisywany przez program</translation>
    </message>
    <message>
        <source>The setting was not saved: the disk is full</source>
        <translation>Ustawienie nie zostało zapisane: dysk jest pełny</translation>
    </message>
    <message>
        <source>The setting was not saved: its file would be larger than any the program reads</source>
        <translation>Ustawienie nie zostało zapisane: jego plik byłby większy niż jakikolwiek odczytywany przez program</translation>
    </message>
    <message>
        <source>The setting was not saved: the file system is read-only</source>
        <translation>Ustawienie nie zostało zapisane: system plików jest tylko do odczytu</translation>
    </message>
    <message>
        <source>The setting was not saved: permission denied</source>
        <translation>Ustawienie nie zostało zapisane: odmowa dostępu</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>Ustawienie nie zostało zapisane</translation>
    </message>
    <message>
        <source>the file to be written belongs to another user</source>
        <translation>zapisywany plik należy do innego użytkownika</translation>
    </message>
    <message>
        <source>the file to be written cannot be changed</source>
        <translation>zapisywanego pliku nie można zmienić</translation>
    </message>
    <message>
        <source>the file to be written is far larger than any the program writes</source>
        <translation>zapisywany plik jest znacznie większy niż jakikolwiek zapisywany przez program</translation>
    </message>
    <message>
        <source>the file to be written would be larger than any the program reads</source>
        <translation>zapisywany plik byłby większy niż jakikolwiek odczytywany przez program</translation>
    </message>
    <message>
        <source>the file to be written is not an ordinary file</source>
        <translation>zapisywany plik nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>system plików jest tylko do odczytu</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Nie udało się wyeksportować profilu</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Nie udało się zaimportować profilu</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Nie udało się wyeksportować makra</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Nie udało się zaimportować makra</translation>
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
        <translation>Punkty wyzwalania akcji DKS</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>This profile holds no values of its own for this key: they were lost before the keyboard told them. A value set here gives it values of its own again</source>
        <translation>Ten profil nie ma własnych wartości dla tego klawisza: zostały utracone, zanim klawiatura je podała. Wartość ustawiona tutaj znów daje mu własne wartości</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Naciśnięcie</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Zwolnienie</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Śledzenie skoku</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Czułość naciśnięcia i zwolnienia</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Szybkie wyzwalanie</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Zresetuj czułość</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Eliminacja drgań styków</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Częstotliwość odpytywania</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Tryb kalibracji klawiszy</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Rozpocznij kalibrację</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Zatrzymaj kalibrację</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Dostosuj skok wyzwalania i skok resetu do tego, jak zamierzasz naciskać i zwalniać klawisz.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Możesz osobno ustawić skok naciśnięcia (wyzwolenia) i zwolnienia (resetu) dla szybkiego wyzwalania.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Kalibracja wszystkich klawiszy</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Kalibracja klawiszy</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Skok wyzwalania klawisza</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Wybierz jeden lub więcej klawiszy w obszarze klawiatury powyżej, a następnie dostosuj ich wyzwalanie.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Jeśli wymienisz przełącznik w klawiaturze na jeden z pokazanych poniżej, wybierz odpowiedni klawisz w obszarze klawiatury powyżej, a następnie kliknij przycisk poniżej, aby zmienić typ.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Po wymianie przełącznik będzie wyświetlany w odpowiednim kolorze; aby wyrównać różnice między różnymi przełącznikami, wymagana jest kalibracja klawiszy.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcja:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Martwa strefa</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Górna martwa strefa</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Dolna martwa strefa</translation>
    </message>
    <message>
        <source>The keyboard has not told this key's values yet</source>
        <translation>Klawiatura nie podała jeszcze wartości tego klawisza</translation>
    </message>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Oddzielna czułość</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Naciśnięcie/Zwolnienie</translation>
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
        <translation>Objaśnienie typów przełączników</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Nie dodano funkcji niestandardowych</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Objaśnienie</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Włącz tryb kalibracji</translation>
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
        <translation>Śledzenie siły nacisku</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Martwa strefa</translation>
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
        <translation>Aktualizacja programu</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Dostępna jest nowa wersja aplikacji. Czy zaktualizować?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Postęp pobierania:</translation>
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
        <translation>Ładowanie...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizuj oprogramowanie układowe</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Nie odłączaj urządzenia podczas aktualizacji oprogramowania układowego!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualizacja zakończona powodzeniem</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Reconnect it, then press Update.</source>
        <translation>Aktualizacja nie powiodła się: utracono połączenie z klawiaturą. Podłącz ją ponownie, a następnie naciśnij Aktualizuj.</translation>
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
        <translation>Klawiatura wirtualna</translation>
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
        <translation>Program zakończony</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Konflikt, program przestał działać!</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Głośność +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Głośność -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Wstrzymaj</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Jasność ekranu +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Jasność ekranu -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Mysz lewy</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Mysz środek</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Mysz prawy</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Przewiń w górę</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Klawisz snajperski</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Przełącz okna</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zablokuj komputer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Zablokuj/odblokuj Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Zablokuj Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Odblokuj Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Warstwa domyślna</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Warstwa FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Warstwa FN1</translation>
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
        <translation>Przełącz na 2,4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Przełącz na USB</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Podświetlenie ogólne</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Podświetlenie interaktywne</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Całe podświetlenie</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Jasność +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Jasność -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Prędkość +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Prędkość -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Tryb pełnego koloru</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Zmieniono górny kolor</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Zmieniono dolny kolor</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Kierunek +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Kierunek -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Kierunek w pętli</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Własny 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Własny 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Zamknij wszystko</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Wyłącz podświetlenie</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Wyłącz boczne podświetlenie</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Zatrzymaj boczne podświetlenie</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Oś X w lewo</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Oś X w prawo</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Oś Y w górę</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Oś Y w dół</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Oś Z do przodu</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Oś Z do tyłu</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Obrót Z do przodu</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Obrót Z do tyłu</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Obrót X w lewo</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Obrót X w prawo</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Obrót Y w górę</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Obrót Y w dół</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Przepustnica</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Ster wysokości</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Ster kierunku</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Przycisk spustu</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Przycisk 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Przycisk 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Przycisk 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Przycisk 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Przycisk 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Przycisk 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Przycisk 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Przycisk 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Przycisk 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Przycisk 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Przycisk 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Przycisk 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Strzałka w dół</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Lewa gałka w górę</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Lewa gałka w dół</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Lewa gałka w lewo</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Lewa gałka w prawo</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Prawa gałka w górę</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Prawa gałka w dół</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Prawa gałka w lewo</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Prawa gałka w prawo</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Lewy spust</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Prawy spust</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Przycisk A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Przycisk B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Przycisk X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Przycisk Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Klawisz menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Lewa gałka wciśnięcie</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Prawa gałka wciśnięcie</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Lewy bumper</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Prawy bumper</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Koreański/angielski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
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
        <translation>Nie można zmienić przypisania</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimalizuj(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maksymalizuj(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Przywróć(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Zakończ(&amp;Q)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Kliknięcie lewym</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Kliknięcie środkowe</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Kliknięcie prawym</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Wprowadź klawisz</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Wprowadź opóźnienie</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Po nagraniu grupy makr przejdź do</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Przypisanie klawiszy</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>aby zakończyć przypisywanie.</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Folder zapisu</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>The file already exists. Replace it?</source>
        <translation>Plik już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Otwórz plik makra</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Pliki makr (*.xml)</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Uruchamiaj przy starcie systemu (zminimalizowany)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Minimalizuj do zasobnika przy zamykaniu</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Sprawdź aktualizację oprogramowania układowego</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizacja programu</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nie znaleziono urządzeń do aktualizacji</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Nie znaleziono nowej wersji programu</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Nie udało się połączyć z serwerem</translation>
    </message>
    <message>
        <source>The update server refused the login</source>
        <translation>Serwer aktualizacji odrzucił logowanie</translation>
    </message>
    <message>
        <source>The update server has no update information for this program</source>
        <translation>Serwer aktualizacji nie ma informacji o aktualizacji tego programu</translation>
    </message>
    <message>
        <source>The transfer from the update server was cut off</source>
        <translation>Przesyłanie z serwera aktualizacji zostało przerwane</translation>
    </message>
    <message>
        <source>The update server refused to send the file</source>
        <translation>Serwer aktualizacji odmówił wysłania pliku</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer</source>
        <translation>Nie można zapisać pobranego pliku na tym komputerze</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Problem z siecią, sprawdź połączenie</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Ustawiono</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Ustawienie nie powiodło się</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Liczba Snap Tap osiągnęła maksimum</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Utworzono Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Usunięto Snap Tap</translation>
    </message>
    <message>
        <source>Open PRCS function</source>
        <translation>Włącz funkcję PRCS</translation>
    </message>
    <message>
        <source>Close PRCS function</source>
        <translation>Wyłącz funkcję PRCS</translation>
    </message>
    <message>
        <source>Failed to switch PRCS function, please try again</source>
        <translation>Nie udało się przełączyć funkcji PRCS, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Successfully saved PRCS configuration</source>
        <translation>Zapisano konfigurację PRCS</translation>
    </message>
    <message>
        <source>Failed to save PRCS configuration, please try again</source>
        <translation>Nie udało się zapisać konfiguracji PRCS, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Wybierz 2 klawisze z podglądu po prawej, aby ustawić Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap śledzi 2 wybrane klawisze i uruchamia je według wybranych ustawień.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Wszystkie klawisze bieżącej klawiatury</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap jest pusty</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Zapisz w urządzeniu</translation>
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
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Urządzenie nie ma oświetlenia nastrojowego</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Klawiatura/Otoczenie</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Operacja nie powiodła się</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>Nazwa oświetlenia niestandardowego nie może być pusta</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Zmieniono nazwę oświetlenia niestandardowego</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Nie udało się zmienić nazwy oświetlenia niestandardowego</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statyczny</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Kierunek:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Pełny kolor</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Kolor górny</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Kolor dolny</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Oświetlenie niestandardowe</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Oddech</translation>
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
        <translation>Wąż</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reakcja</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Zorza</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Kręgi</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Migotanie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Reakcja na prędkość</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Automatyczne kręgi</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Prążki</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Fajerwerki</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Rytm muzyki</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Zderzenie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Przełącznik magnetyczny 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Przełącznik magnetyczny 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Przełącznik magnetyczny 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Przełącznik magnetyczny 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Przełącznik magnetyczny 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Przełącznik magnetyczny 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Przełącznik magnetyczny 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Przełącznik magnetyczny 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Przełącznik magnetyczny 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Przełącznik magnetyczny 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Przełącznik magnetyczny 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Przełącznik magnetyczny 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Przełącznik magnetyczny 13</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>Przełącznik magnetyczny</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Najpierw włącz tryb kalibracji klawiszy;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Gdy włączone, szybkie wyzwalanie kończy się dopiero po całkowitym zwolnieniu klawisza.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Gdy wyłączone, klawisz zostaje zwolniony dopiero wtedy, gdy przełącznik ponownie minie punkt wyzwalania, co kończy szybkie wyzwalanie.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Ustaw, jak długo trzeba przytrzymać klawisz, aby go wyzwolić.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Gdy kalibracja wszystkich klawiszy jest włączona, naciśnij wszystkie klawisze, aby ją zakończyć.</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Przełącznik</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Martwa strefa</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Wybierz jeden klawisz;</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. Kliknij „Rozpocznij kalibrację”;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Naciśnij wybrany klawisz;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Zostanie wyświetlony wynik kalibracji;</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. Kliknij przycisk „Rozpocznij kalibrację”;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Naciśnij klawisze, które chcesz skalibrować (do samego dołu);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Poczekaj, aż odpowiedni klawisz zostanie zaznaczony – kalibracja klawisza jest wtedy zakończona;</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. Kliknij przycisk „Zatrzymaj kalibrację”.</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Zwykłe klawisze</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Klawisze specjalne</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Liczba klawiszy zaawansowanych osiągnęła maksimum</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Utworzono klawisz zaawansowany</translation>
    </message>
    <message>
        <source>The senior key is bound to keys, please remove the binding first</source>
        <translation>Klawisz zaawansowany jest przypisany do klawiszy, najpierw usuń przypisanie</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Usunięto klawisz zaawansowany</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Klawisze zaawansowane</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Pojedynczy klawisz</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Stuknięcie</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Czas przytrzymania</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Brak klawiszy zaawansowanych</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Klawisz ma dwie funkcje: jedną po przytrzymaniu, drugą po stuknięciu.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Naciśnij ten klawisz, aby włączyć lub wyłączyć ciągłe wyzwalanie.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Po zakończeniu konfiguracji klawiszy zaawansowanych przejdź do</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>Po wybraniu opcji „Pojedynczy klawisz” wystarczy kliknąć klawisz, aby zakończyć konfigurację;</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Po wybraniu opcji „Kombinacja klawiszy” trzeba wybrać co najmniej jeden klawisz modyfikujący i jeden inny klawisz, aby wprowadzić kombinację, np. L_Shift+A lub L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Klawisz może pełnić do czterech funkcji: od 1 do 4 funkcji można przypisać do czterech różnych głębokości nacisku.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Gdy wyzwolone są oba klawisze KEY1 i KEY2, anulowany zostaje klawisz wyzwolony jako pierwszy.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Gdy wyzwolone są oba klawisze KEY1 i KEY2, a KEY2 został wyzwolony jako pierwszy, zostaje on anulowany. W przeciwnym razie KEY1 i KEY2 działają normalnie.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Gdy wyzwolone są oba klawisze KEY1 i KEY2, a KEY1 został wyzwolony jako pierwszy, zostaje on anulowany. W przeciwnym razie KEY1 i KEY2 działają normalnie.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Gdy wyzwolone są oba klawisze KEY1 i KEY2, oba wyzwolenia zostają anulowane.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Punkty wyzwalania akcji DKS</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Nie udało się pobrać nowej wersji aplikacji</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Nie udało się zweryfikować aktualizacji</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Dostępna jest nowa wersja aplikacji. Czy zaktualizować?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Postęp pobierania:</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Jeśli pominiesz tę wersję, nie będziesz już otrzymywać powiadomień o jej aktualizacji</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Nowa wersja została pobrana. Czy zainstalować ją teraz?</translation>
    </message>
    <message>
        <source>The installer could not be started</source>
        <translation>Nie udało się uruchomić instalatora</translation>
    </message>
    <message>
        <source>The updater could not be started</source>
        <translation>Nie udało się uruchomić programu aktualizującego</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the authorisation tool pkexec is not installed. Install the pkexec package and check for updates again, or install the download yourself:</source>
        <translation>Nowa wersja została pobrana, ale nie można jej stąd zainstalować: narzędzie autoryzacji pkexec nie jest zainstalowane. Zainstaluj pakiet pkexec i ponownie sprawdź aktualizacje albo zainstaluj pobrany plik samodzielnie:</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the updater beside the program is missing. The download is kept here:</source>
        <translation>Nowa wersja została pobrana, ale nie można jej stąd zainstalować: brak programu aktualizującego obok programu. Pobrane pliki są zachowane tutaj:</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed: %2</source>
        <translation>Nie udało się zainstalować aktualizacji do wersji %1: %2</translation>
    </message>
    <message>
        <source>the downloaded files did not pass the security check (a file is not signed by the publisher).</source>
        <translation>pobrane pliki nie przeszły kontroli bezpieczeństwa (plik nie jest podpisany przez wydawcę).</translation>
    </message>
    <message>
        <source>its files could not be written into the folder of the program.</source>
        <translation>nie udało się zapisać jej plików w folderze programu.</translation>
    </message>
    <message>
        <source>the authorisation to install it was refused or cancelled.</source>
        <translation>odmówiono lub anulowano autoryzację instalacji.</translation>
    </message>
    <message>
        <source>an earlier update was cut off and its files could not be put back.</source>
        <translation>poprzednia aktualizacja została przerwana, a jej plików nie udało się przywrócić.</translation>
    </message>
    <message>
        <source>the program was still running a minute after it handed the update over, and its files cannot be replaced while it runs.</source>
        <translation>program nadal działał minutę po przekazaniu aktualizacji, a jego plików nie można zastąpić, dopóki działa.</translation>
    </message>
    <message>
        <source>Nothing was changed. The download was deleted; the next update fetches it afresh.</source>
        <translation>Nic nie zostało zmienione. Pobrane pliki usunięto; następna aktualizacja pobierze je od nowa.</translation>
    </message>
    <message>
        <source>Reinstall the program with the package manager of your system; until then no update can be installed.</source>
        <translation>Zainstaluj program ponownie za pomocą menedżera pakietów systemu; do tego czasu nie można zainstalować żadnej aktualizacji.</translation>
    </message>
    <message>
        <source>An earlier update of the program was cut off and its files could not be put back.</source>
        <translation>Poprzednia aktualizacja programu została przerwana, a jej plików nie udało się przywrócić.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Zmień przypisanie klawisza</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Przełącz profil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Uruchom aplikację</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Konfiguracja klawisza</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podświetlenie klawiatury</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Oświetlenie nastrojowe</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Zablokuj klawiaturę</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Sprawdź poziom baterii</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Zatrzymaj podświetlenie</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Nagrywanie oświetlenia</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Gdy blokada Win jest włączona:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Wyłącz klawisz Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Wyłącz SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Wyłącz ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Wyłącz ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Uśpienie oświetlenia po:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Uśpienie klawiatury po:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Zresetuj bieżący profil</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Właściwości klawiatury</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Zapobiegaj uśpieniu</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad wyłączony</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klasyczny</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Waiting for the keyboard</source>
        <translation>Oczekiwanie na klawiaturę</translation>
    </message>
    <message>
        <source>Go on recording</source>
        <translation>Wznów nagrywanie</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>Nazwa produktu:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Postęp aktualizacji:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Bieżąca wersja:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nowa wersja:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończono</translation>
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
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Zmień nazwę</translation>
    </message>
</context>
<context>
    <name>DFirmwareWriteBoxes</name>
    <message>
        <source>Update failed: the firmware was refused before anything was written to the keyboard.</source>
        <translation>Aktualizacja nie powiodła się: oprogramowanie układowe zostało odrzucone, zanim cokolwiek zapisano na klawiaturze.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, it is offered the firmware again.</source>
        <translation>Aktualizacja nie powiodła się: utracono połączenie z klawiaturą. Gdy znów będzie w trybie aktualizacji oprogramowania układowego, oprogramowanie zostanie jej zaproponowane ponownie.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard did not take the firmware in %1 attempts. It stays in its firmware upgrade mode.</source>
        <translation>Aktualizacja nie powiodła się: klawiatura nie przyjęła oprogramowania układowego w %1 próbach. Pozostaje w trybie aktualizacji oprogramowania układowego.</translation>
    </message>
</context>
</TS>
