<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Tastatureingaben werden nicht mehr angenommen: hier klicken, um sie wieder anzunehmen</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>Profil zuweisen</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>Taste neu belegen</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Mit welcher Taste neu belegen?</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Default layer</source>
        <translation>Standardebene</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN-Ebene</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Taste neu belegen</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Anwendung starten</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil wechseln</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tastenkonfiguration</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Tastaturbeleuchtung</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientelicht</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Erweiterte Tasten</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Bitte zuerst eine Taste auswählen</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>Die Zahl der Tasten mit dieser Ereignisart hat die Höchstgrenze erreicht</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Vorgang erfolgreich</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Einstellung fehlgeschlagen, der Text ist leer</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please select an executable application</source>
        <translation>Bitte eine ausführbare Anwendung auswählen</translation>
    </message>
    <message>
        <source>Please record a macro first</source>
        <translation>Bitte zuerst ein Makro aufnehmen</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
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
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Too many keys were typed while a key was held: %1 of them were lost</source>
        <translation>Während eine Taste gehalten wurde, wurden zu viele Tasten getippt: %1 davon gingen verloren</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Ein anderes Programm hält die Tastatur: Tasten werden angenommen, sobald es sie freigibt</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Die Tastatur ist frei: Drücken Sie eine Taste</translation>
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
        <translation>Benutzerdefinierte Beleuchtung</translation>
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
        <translation>%1 ist keine gewöhnliche Datei: Sie bleibt unverändert, nichts wird aus ihr gelesen oder in ihr gespeichert</translation>
    </message>
    <message>
        <source>trigger values</source>
        <translation>Auslösewerte</translation>
    </message>
    <message>
        <source>sleep times</source>
        <translation>Ruhezeiten</translation>
    </message>
    <message>
        <source>key lights</source>
        <translation>Tastenbeleuchtung</translation>
    </message>
    <message>
        <source>side lights</source>
        <translation>Seitenbeleuchtung</translation>
    </message>
    <message>
        <source>custom lighting in use</source>
        <translation>verwendete benutzerdefinierte Beleuchtung</translation>
    </message>
    <message>
        <source>What the keyboard told of its %1 was not saved and is lost as the program ends</source>
        <translation>Was die Tastatur über ihre %1 gemeldet hat, wurde nicht gespeichert und geht beim Beenden des Programms verloren</translation>
    </message>
    <message>
        <source>%1 may not be read (permission denied): it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 darf nicht gelesen werden (Zugriff verweigert): Sie bleibt unverändert, nichts wird aus ihr gelesen oder in ihr gespeichert</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 kann nicht gelesen werden: Sie bleibt unverändert, nichts wird aus ihr gelesen oder in ihr gespeichert</translation>
    </message>
    <message>
        <source>%1 belongs to another user: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 gehört einem anderen Benutzer: Die Datei bleibt unverändert, nichts wird aus ihr gelesen oder in ihr gespeichert</translation>
    </message>
    <message>
        <source>%1 is far larger than any file the program writes: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 ist weit größer als jede Datei, die das Programm schreibt: Sie bleibt unverändert, nichts wird aus ihr gelesen oder in ihr gespeichert</translation>
    </message>
    <message>
        <source>A switch type kept for a key is not one this keyboard has: the key keeps its own</source>
        <translation>Ein für eine Taste vorgemerkter Schaltertyp ist auf dieser Tastatur nicht vorhanden: Die Taste behält ihren eigenen</translation>
    </message>
    <message>
        <source>The keyboard had not told these keys' values before another profile's were sent; their own values are lost: %1. A value set for such a key on the trigger page gives it values of its own again</source>
        <translation>Die Tastatur hatte die Werte dieser Tasten nicht mitgeteilt, bevor die eines anderen Profils gesendet wurden; ihre eigenen Werte sind verloren: %1. Ein auf der Auslöseseite für eine solche Taste gesetzter Wert gibt ihr wieder eigene Werte</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Auslösung</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Erweiterte Tasten</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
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
        <translation>Tastenkalibrierung läuft, bitte einen Moment warten</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Bitte zuerst in den Kalibriermodus wechseln</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Bitte zuerst eine Taste auswählen</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Vorgang erfolgreich</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Die Tastenkalibrierung war erfolgreich</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Die Tastenkalibrierung läuft</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Die Tastenkalibrierung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Bitte alle Tasten drücken</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Alle Tasten werden kalibriert ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Bitte Tasten drücken</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Tasten werden kalibriert ...</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Konfiguration übertragen</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Konfiguration konnte nicht übertragen werden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Das Gerät ist offline</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Das Gerät wurde eingeschaltet</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Gerät konnte nicht geöffnet werden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad aus</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klassisch</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Die Beleuchtung darf nicht später in den Ruhezustand gehen als die Tastatur</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Die Ruhezeit der Tastatur ist zu kurz</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Die Ruhezeit konnte nicht eingestellt werden</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Die Ruhezeit wurde eingestellt</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Hinweis: Das Gerät wird neu gestartet!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Die Zahl der Profile hat das Maximum erreicht</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Erstellen fehlgeschlagen, der Indexknoten existiert bereits, bitte prüfen</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>Profil konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil erstellt</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Mindestens ein Profil muss bleiben</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil gelöscht</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>Profil konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Profilangaben geändert</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>Der Profilname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>Profilangaben konnten nicht geändert werden</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Bitte zuerst den Speicherordner auswählen</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Dieser Indexknoten existiert nicht</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil exportiert</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profil konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Profildatei öffnen</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Profildateien (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Bitte zuerst die Importdatei auswählen</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil importiert</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profil konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Das aktuelle Profil zurücksetzen?</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>Mischschaltermodus</translation>
    </message>
    <message>
        <source>Too many macro or advanced keys: at most 10 and 40 fit the keyboard</source>
        <translation>Zu viele Makros oder erweiterte Tasten: höchstens 10 bzw. 40 passen auf die Tastatur</translation>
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
        <translation>Tastentest</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>Hauptmodus wechseln</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>The macro on key %1 has %2 events; at most %3 fit the keyboard</source>
        <translation>Das Makro auf Taste %1 hat %2 Ereignisse; auf die Tastatur passen höchstens %3</translation>
    </message>
    <message>
        <source>The keyboard does not answer; what it was doing has been stopped</source>
        <translation>Die Tastatur antwortet nicht; der laufende Vorgang wurde beendet</translation>
    </message>
    <message>
        <source>The keyboard answers again</source>
        <translation>Die Tastatur antwortet wieder</translation>
    </message>
    <message>
        <source>Download config to %1 failed: %2</source>
        <translation>Konfiguration konnte nicht auf %1 übertragen werden: %2</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>Konfiguration auf %1 übertragen</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>Konfiguration konnte nicht auf %1 übertragen werden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>The reset did not finish: another profile was chosen</source>
        <translation>Das Zurücksetzen wurde nicht abgeschlossen: Ein anderes Profil wurde gewählt</translation>
    </message>
    <message>
        <source>%1 is being opened: its profiles can be changed once it is open</source>
        <translation>%1 wird geöffnet: Die Profile lassen sich ändern, sobald das Öffnen abgeschlossen ist</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: it is deleted once they are stored</source>
        <translation>Die Werte der Tastatur werden in %1 gelesen: Das Profil wird gelöscht, sobald sie gespeichert sind</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: the page switches to %2 once they are stored</source>
        <translation>Die Werte der Tastatur werden in %1 gelesen: Die Seite wechselt zu %2, sobald sie gespeichert sind</translation>
    </message>
    <message>
        <source>The deletion of %1 was given up</source>
        <translation>Das Löschen von %1 wurde verworfen</translation>
    </message>
    <message>
        <source>The choice of %1 was given up</source>
        <translation>Die Wahl von %1 wurde verworfen</translation>
    </message>
    <message>
        <source>The keyboard does not answer: %1 is deleted now</source>
        <translation>Die Tastatur antwortet nicht: %1 wird jetzt gelöscht</translation>
    </message>
    <message>
        <source>The keyboard does not answer: the page switches to %1 without the values it did not tell</source>
        <translation>Die Tastatur antwortet nicht: Die Seite wechselt zu %1 ohne die Werte, die sie nicht mitgeteilt hat</translation>
    </message>
    <message>
        <source>%1 was unplugged or another keyboard took its place; nothing was changed.</source>
        <translation>%1 wurde abgesteckt oder eine andere Tastatur hat ihren Platz eingenommen; nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>DFirmwareFetch</name>
    <message>
        <source>Asking the update server…</source>
        <translation>Update-Server wird abgefragt…</translation>
    </message>
    <message>
        <source>Fetching the firmware: %1%</source>
        <translation>Firmware wird geladen: %1 %</translation>
    </message>
</context>
<context>
    <name>DFirmwareUpgradeManager</name>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 into it now?</source>
        <translation>%1 (Firmware %2) wartet im Firmware-Update-Modus. Jetzt Firmware %3 aufspielen?</translation>
    </message>
    <message>
        <source>The firmware update for %1 could not be verified</source>
        <translation>Das Firmware-Update für %1 konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server cannot be reached.</source>
        <translation>Die Firmware für %1 konnte nicht geladen werden: Der Update-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused the login.</source>
        <translation>Die Firmware für %1 konnte nicht geladen werden: Der Update-Server hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the transfer from the update server was cut off.</source>
        <translation>Die Firmware für %1 konnte nicht geladen werden: Die Übertragung vom Update-Server wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused to send it.</source>
        <translation>Die Firmware für %1 konnte nicht geladen werden: Der Update-Server hat sich geweigert, sie zu senden.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for this keyboard.</source>
        <translation>Die Firmware für %1 konnte nicht geladen werden: Der Update-Server hat keine Firmware für diese Tastatur.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for these keyboards.</source>
        <translation>Die Firmware für %1 konnte nicht geladen werden: Der Update-Server hat keine Firmware für diese Tastaturen.</translation>
    </message>
    <message>
        <source>The update server has no firmware for %1.</source>
        <translation>Der Update-Server hat keine Firmware für %1.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: it could not be saved on this computer.</source>
        <translation>Die Firmware für %1 konnte nicht geladen werden: Sie konnte auf diesem Computer nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is waiting in its firmware upgrade mode.</source>
        <translation>%1 wartet im Firmware-Update-Modus.</translation>
    </message>
    <message>
        <source>Press &quot;Firmware upgrade check&quot; in the settings or plug the keyboard in again to try once more.</source>
        <translation>Drücken Sie in den Einstellungen auf „Firmware-Update prüfen“ oder schließen Sie die Tastatur erneut an, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.</source>
        <translation>%1 wartet nicht mehr im Firmware-Update-Modus; es wurde nichts aufgespielt.</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>Firmware-Informationen</translation>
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
        <translation>Gamepad klassisch</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Desktop anzeigen</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Computer sperren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>1. Erläuterung</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2. Erläuterung</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3. Erläuterung</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4. Erläuterung</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5. Erläuterung</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Wechseln Sie zuerst in den Tastenkalibriermodus;</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Taste eingeben?</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key Config</source>
        <translation>Tastenkonfiguration</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>Anwendung wählen</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Bitte den Ort Ihrer Anwendung auswählen</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Anwendung auswählen</translation>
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
        <translation>Text eingeben ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of this text. Please shorten it.</source>
        <translation>Der Text ist zu lang: Eine Taste fasst höchstens %1 Byte Text, das sind bei diesem Text etwa %2 Zeichen. Bitte kürzen Sie ihn.</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>Keyboard Light</source>
        <translation>Tastaturbeleuchtung</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Obere Farbe</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Untere Farbe</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Benutzerdefinierte Beleuchtung</translation>
    </message>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Lichtmodus</translation>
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
        <translation>Atmen</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Funkeln</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Automatisches Kräuseln</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Kräuseln</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktiv</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feuerwerk</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Tempo-Reaktion</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Musikrhythmus</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Benutzerdefinierte Beleuchtung</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Kollision</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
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
        <translation>Wiedergabeart</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Anzahl Wiederholungen</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Anzahl Wiederholungen 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Makro zuweisen</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Einmal abspielen</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Mehrmals abspielen</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Dauerwiedergabe ein/aus</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Abspielen, solange die zugewiesene Taste gedrückt ist</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Makrogruppe</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Verzögerung einstellen</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Verzögerung aufnehmen</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Keine Verzögerung</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Standardverzögerung</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Ereignisliste</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Die Aufnahme ist leer</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Ereignis einfügen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Ereignis danach einfügen</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Ereignis davor einfügen</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Tastaturereignis</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Mausereignis</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>Makro konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Makro hinzugefügt</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>Die Zahl der Makros hat das Maximum erreicht</translation>
    </message>
    <message>
        <source>The macro is bound to keys, please remove the binding first</source>
        <translation>Das Makro ist Tasten zugewiesen, bitte zuerst die Zuweisung entfernen</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Makro gelöscht</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Bitte zuerst ein Makro auswählen</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Makroaufnahme gelöscht</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>Der Makroname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Makroname geändert</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Bitte zuerst eine Position auswählen</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Bitte eine Taste eingeben</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Die Zahl der aufgenommenen Ereignisse hat die Grenze erreicht</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Eingefügt</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Bitte zuerst den Speicherordner auswählen</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Makro konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro exportiert</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Makro konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro importiert</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Makroaufnahme starten</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Makroaufnahme beenden</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: the recording starts once it lets go</source>
        <translation>Ein anderes Programm hält die Tastatur: Die Aufnahme beginnt, sobald es sie freigibt</translation>
    </message>
    <message>
        <source>The keyboard is free: recording</source>
        <translation>Die Tastatur ist frei: Aufnahme läuft</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>Ein anderes Programm hält die Tastatur: Tasten werden angenommen, sobald es sie freigibt</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>Die Tastatur ist frei: Drücken Sie eine Taste</translation>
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
        <translation>Maus links</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Maus Mitte</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Maus rechts</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper-Taste</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Nach unten scrollen</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Maustaste</translation>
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
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Lautstärke +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Lautstärke -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Bildschirmhelligkeit +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Bildschirmhelligkeit -</translation>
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
        <translation>Wenn die Win-Sperre aktiv ist:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows-Taste deaktivieren</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB deaktivieren</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB deaktivieren</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 deaktivieren</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Beleuchtung-Ruhezustand nach:</translation>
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
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Tastatur-Ruhezustand nach:</translation>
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
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Ruhezustand verhindern</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Gamepad-Modus:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Tastatureigenschaften</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Aktuelles Profil zurücksetzen</translation>
    </message>
    <message>
        <source>No keyboard settings program of the desktop was found</source>
        <translation>Kein Programm für die Tastatureinstellungen des Desktops gefunden</translation>
    </message>
    <message>
        <source>The keyboard settings could not be opened</source>
        <translation>Die Tastatureinstellungen konnten nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>DPressModeSelector</name>
    <message>
        <source>Light Press</source>
        <translation>Leichter Druck</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Fester Druck</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Namen ändern</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Erweiterte Tasten</translation>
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
        <translation>Erweiterte Tasten</translation>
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
        <translation>Erstellen</translation>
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
        <translation>Die Taste hat zwei Funktionen: eine beim Gedrückthalten und eine beim Antippen.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Haltedauer</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Mit dieser Taste schalten Sie die Dauerauslösung ein oder aus.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Keine erweiterten Tasten vorhanden</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Einzeltaste</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Wenn die erweiterte Tastenkonfiguration abgeschlossen ist, gehen Sie bitte zu „XXXXX-&gt;XXXXX“, um die Zuweisung abzuschließen.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Bei „Einzeltaste“ klicken Sie einfach auf eine Taste, um die Tastenbelegung abzuschließen; 
Bei „Tastenkombination“ müssen mindestens eine Kombinationstaste und eine weitere Taste gewählt werden, um die Kombination einzugeben, z. B. L_Shift+A oder L_Shift+L_Ctrl+A;</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Beim Systemstart starten (minimiert)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Firmware-Update prüfen</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Tovrel</source>
        <translation>Tovrel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Anwendung</translation>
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
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>https://www.tovrel.example</source>
        <translation>https://www.tovrel.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Tovrel, all rights reserved.</source>
        <translation>Copyright (C) 2026 Tovrel, alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientelicht</translation>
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
        <translation>Alle Tasten der aktuellen Tastatur</translation>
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
        <translation>Die Musikbeleuchtung hört die Tonausgabe nicht: %1. Sie versucht es selbst erneut.</translation>
    </message>
</context>
<context>
    <name>DStoreSaveFailure</name>
    <message>
        <source>The setting was not saved: its file is not an ordinary file</source>
        <translation>Die Einstellung wurde nicht gespeichert: Ihre Datei ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The setting was not saved: its file belongs to another user</source>
        <translation>Die Einstellung wurde nicht gespeichert: Ihre Datei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>The setting was not saved: its file cannot be changed</source>
        <translation>Die Einstellung wurde nicht gespeichert: Ihre Datei kann nicht geändert werden</translation>
    </message>
    <message>
        <source>The setting was not saved: its file is far larger than any the program writes</source>
        <translation>Die Einstellung wurde nicht gespeichert: Ihre Datei ist weit größer als jede, die das Programm schreibt</translation>
    </message>
    <message>
        <source>The setting was not saved: the disk is full</source>
        <translation>Die Einstellung wurde nicht gespeichert: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>The setting was not saved: its file would be larger than any the program reads</source>
        <translation>Die Einstellung wurde nicht gespeichert: Ihre Datei würde größer werden als jede, die das Programm liest</translation>
    </message>
    <message>
        <source>The setting was not saved: the file system is read-only</source>
        <translation>Die Einstellung wurde nicht gespeichert: Das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The setting was not saved: permission denied</source>
        <translation>Die Einstellung wurde nicht gespeichert: Zugriff verweigert</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>Die Einstellung wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>the file to be written belongs to another user</source>
        <translation>Die zu schreibende Datei gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the file to be written cannot be changed</source>
        <translation>Die zu schreibende Datei kann nicht geändert werden</translation>
    </message>
    <message>
        <source>the file to be written is far larger than any the program writes</source>
        <translation>Die zu schreibende Datei ist weit größer als jede, die das Programm schreibt</translation>
    </message>
    <message>
        <source>the file to be written would be larger than any the program reads</source>
        <translation>Die zu schreibende Datei würde größer werden als jede, die das Programm liest</translation>
    </message>
    <message>
        <source>the file to be written is not an ordinary file</source>
        <translation>Die zu schreibende Datei ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>Das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Profil konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Profil konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Makro konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Makro konnte nicht importiert werden</translation>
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
        <translation>Auslösepunkte für DKS-Aktionen</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>This profile holds no values of its own for this key: they were lost before the keyboard told them. A value set here gives it values of its own again</source>
        <translation>Dieses Profil hat keine eigenen Werte für diese Taste: Sie gingen verloren, bevor die Tastatur sie mitteilte. Ein hier gesetzter Wert gibt ihr wieder eigene Werte</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslösen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Wegverfolgung</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Empfindlichkeit für Drücken und Loslassen</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Schnellauslösung</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Empfindlichkeit zurücksetzen</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Tastenentprellung</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Tastenkalibriermodus</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Kalibrierung beenden</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Passen Sie Auslöse- und Rückstellweg daran an, wie Sie die Taste drücken bzw. loslassen möchten.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Sie können den Weg für das Drücken (Auslösen) und das Loslassen (Zurücksetzen) bei der Schnellauslösung getrennt einstellen.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Kalibrierung aller Tasten</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Tastenkalibrierung</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>Auslöseweg der Taste</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>Wählen Sie oben im Tastaturbereich eine oder mehrere Tasten aus und stellen Sie dann deren Auslösung ein.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>Wenn Sie einen Schalter der Tastatur gegen einen der unten gezeigten Schalter tauschen, wählen Sie oben im Tastaturbereich die entsprechende Taste aus und klicken Sie dann unten auf die Schaltfläche, um umzustellen.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>Nach dem Austausch wird der Schalter in der entsprechenden Farbe angezeigt. Eine Tastenkalibrierung ist nötig, um Abweichungen zwischen verschiedenen Schaltern auszugleichen.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>Obere Totzone</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>Untere Totzone</translation>
    </message>
    <message>
        <source>The keyboard has not told this key's values yet</source>
        <translation>Die Tastatur hat die Werte dieser Taste noch nicht gemeldet</translation>
    </message>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Auslöseweg</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Getrennte Empfindlichkeit</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Drücken/Loslassen</translation>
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
        <translation>Erläuterung zum Schaltertyp</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>Keine benutzerdefinierten Funktionen hinzugefügt</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Kalibriermodus aktivieren</translation>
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
        <translation>Intensitätsverfolgung</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Totzone</translation>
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
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Eine neue Version der Anwendung ist verfügbar. Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Download-Fortschritt:</translation>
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
        <translation>Wird geladen ...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Trennen Sie das Gerät nicht, während die Firmware aktualisiert wird!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualisierung erfolgreich</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Reconnect it, then press Update.</source>
        <translation>Aktualisierung fehlgeschlagen: Die Verbindung zur Tastatur ist verloren. Schließen Sie sie wieder an und drücken Sie dann Aktualisieren.</translation>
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
        <translation>Virtuelle Tastatur</translation>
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
        <translation>Programm beendet</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Konflikt, die Software funktioniert nicht mehr!</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Lautstärke +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Lautstärke -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Bildschirmhelligkeit +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Bildschirmhelligkeit -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Maus links</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Maus Mitte</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Maus rechts</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Nach unten scrollen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Sniper-Taste</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Fenster wechseln</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Desktop anzeigen</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Computer sperren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Win sperren/entsperren</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win sperren</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win entsperren</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Standardebene</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN-Ebene</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1-Ebene</translation>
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
        <translation>2,4G-Umschaltung</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB-Umschaltung</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Gesamtbeleuchtung</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Interaktive Beleuchtung</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Gesamte Beleuchtung</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Helligkeit +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Helligkeit -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Geschwindigkeit +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Geschwindigkeit -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Vollfarbmodus</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Obere Farbe geändert</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Untere Farbe geändert</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Richtung +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Richtung -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Richtung im Kreis</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Benutzerdefiniert 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Benutzerdefiniert 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Hintergrundbeleuchtung aus</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Seitenbeleuchtung aus</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Seitenbeleuchtung anhalten</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X-Achse links</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X-Achse rechts</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y-Achse oben</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y-Achse unten</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z-Achse vorwärts</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z-Achse rückwärts</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z-Rotation vorwärts</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z-Rotation rückwärts</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X-Rotation links</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X-Rotation rechts</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y-Rotation oben</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y-Rotation unten</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Schubregler</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Höhenruder</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Gaspedal</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Seitenruder</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Auslösetaste</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Taste 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Taste 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Taste 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Taste 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Taste 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Taste 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Taste 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Taste 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Taste 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Taste 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Taste 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Taste 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Linker Stick oben</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Linker Stick unten</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Linker Stick links</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Linker Stick rechts</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Rechter Stick oben</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Rechter Stick unten</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Rechter Stick links</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Rechter Stick rechts</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Linker Trigger</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Rechter Trigger</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Taste A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Taste B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Taste X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Taste Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Menütaste</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Linker Stick drücken</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Rechter Stick drücken</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Koreanisch/Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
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
        <translation>Nicht neu belegbar</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimieren(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximieren(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Wiederherstellen(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Beenden(&amp;Q)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Bitte eine Taste eingeben</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Bitte eine Verzögerung eingeben</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Wenn die Makrogruppe aufgezeichnet ist, gehen Sie bitte zu</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>um die Zuweisung abzuschließen.</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The file already exists. Replace it?</source>
        <translation>Die Datei existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Makrodatei öffnen</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Makrodateien (*.xml)</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Beim Systemstart starten (minimiert)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Firmware-Update prüfen</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Keine aktualisierbaren Geräte gefunden</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Keine neue Softwareversion gefunden</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Verbindung zum Server fehlgeschlagen</translation>
    </message>
    <message>
        <source>The update server refused the login</source>
        <translation>Der Update-Server hat die Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>The update server has no update information for this program</source>
        <translation>Der Update-Server hat keine Update-Informationen für dieses Programm</translation>
    </message>
    <message>
        <source>The transfer from the update server was cut off</source>
        <translation>Die Übertragung vom Update-Server wurde abgebrochen</translation>
    </message>
    <message>
        <source>The update server refused to send the file</source>
        <translation>Der Update-Server hat sich geweigert, die Datei zu senden</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer</source>
        <translation>Der Download konnte auf diesem Computer nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Netzwerkfehler, bitte prüfen</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Einstellung übernommen</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Einstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Die Zahl der Snap Taps hat das Maximum erreicht</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap erstellt</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap gelöscht</translation>
    </message>
    <message>
        <source>Open PRCS function</source>
        <translation>PRCS-Funktion einschalten</translation>
    </message>
    <message>
        <source>Close PRCS function</source>
        <translation>PRCS-Funktion ausschalten</translation>
    </message>
    <message>
        <source>Failed to switch PRCS function, please try again</source>
        <translation>PRCS-Funktion konnte nicht umgeschaltet werden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Successfully saved PRCS configuration</source>
        <translation>PRCS-Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>Failed to save PRCS configuration, please try again</source>
        <translation>PRCS-Konfiguration konnte nicht gespeichert werden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Wählen Sie in der Tastenvorschau rechts 2 Tasten für den Snap Tap aus.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap überwacht 2 ausgewählte Tasten und löst sie nach den gewählten Einstellungen aus.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Alle Tasten der aktuellen Tastatur</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap ist leer</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Auf dem Gerät speichern</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Das Gerät hat keine Ambientebeleuchtung</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Tastatur/Ambiente</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>Der Name der benutzerdefinierten Beleuchtung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Name der benutzerdefinierten Beleuchtung geändert</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Name der benutzerdefinierten Beleuchtung konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Obere Farbe</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Untere Farbe</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Benutzerdefinierte Beleuchtung</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Atmen</translation>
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
        <translation>Schlange</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktiv</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Kräuseln</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Funkeln</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Tempo-Reaktion</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Automatisches Kräuseln</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Feuerwerk</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Musikrhythmus</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Kollision</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>Magnetschalter 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>Magnetschalter 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>Magnetschalter 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>Magnetschalter 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>Magnetschalter 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>Magnetschalter 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>Magnetschalter 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>Magnetschalter 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>Magnetschalter 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>Magnetschalter 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>Magnetschalter 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>Magnetschalter 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>Magnetschalter 13</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>Magnetschalter</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Wechseln Sie zuerst in den Tastenkalibriermodus;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Wenn aktiviert, endet die Schnellauslösung erst, wenn Sie die Taste vollständig loslassen.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Wenn deaktiviert, wird die Taste erst losgelassen, wenn der Schalter den Auslösepunkt wieder überschreitet; dann endet die Schnellauslösung.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Legen Sie fest, wie lange eine Taste zum Auslösen gedrückt werden muss.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Wenn die Kalibrierung aller Tasten aktiv ist, drücken Sie bitte alle Tasten, um die Kalibrierung abzuschließen.</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Auslöseweg</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Wählen Sie eine Taste aus;</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. Klicken Sie auf „Kalibrierung starten“;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Drücken Sie die ausgewählte Taste;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Das Ergebnis der Tastenkalibrierung wird angezeigt;</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. Klicken Sie auf „Kalibrierung starten“;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Drücken Sie die zu kalibrierenden Tasten (bis zum Anschlag);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Warten Sie, bis die jeweilige Taste markiert ist – dann ist die Tastenkalibrierung abgeschlossen;</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. Klicken Sie auf „Kalibrierung beenden“.</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Normale Tasten</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Sondertasten</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Die Zahl der erweiterten Tasten hat das Maximum erreicht</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Erweiterte Taste erstellt</translation>
    </message>
    <message>
        <source>The senior key is bound to keys, please remove the binding first</source>
        <translation>Die erweiterte Taste ist Tasten zugewiesen, bitte zuerst die Zuweisung entfernen</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Erweiterte Taste gelöscht</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Erweiterte Tasten</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Einzeltaste</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Haltedauer</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Keine erweiterten Tasten vorhanden</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Die Taste hat zwei Funktionen: eine beim Gedrückthalten und eine beim Antippen.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Mit dieser Taste schalten Sie die Dauerauslösung ein oder aus.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Wenn die erweiterte Tastenkonfiguration abgeschlossen ist, gehen Sie bitte zu</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>Bei „Einzeltaste“ klicken Sie einfach auf eine Taste, um die Tastenbelegung abzuschließen;</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Bei „Tastenkombination“ müssen mindestens eine Kombinationstaste und eine weitere Taste gewählt werden, um die Kombination einzugeben, z. B. L_Shift+A oder L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Die Taste kann bis zu vier Funktionen ausführen: Je nach Drucktiefe lassen sich an vier Stufen 1 bis 4 Funktionen zuweisen.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Wenn KEY1 und KEY2 beide ausgelöst werden, wird die zuerst ausgelöste Taste aufgehoben.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Wenn KEY1 und KEY2 beide ausgelöst werden und KEY2 zuerst ausgelöst hat, wird KEY2 aufgehoben. Andernfalls lösen KEY1 und KEY2 normal aus.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Wenn KEY1 und KEY2 beide ausgelöst werden und KEY1 zuerst ausgelöst hat, wird KEY1 aufgehoben. Andernfalls lösen KEY1 und KEY2 normal aus.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Wenn KEY1 und KEY2 beide ausgelöst werden, werden beide Auslösungen aufgehoben.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Auslösepunkte für DKS-Aktionen</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Die neue Version der Anwendung konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Das Update konnte nicht verifiziert werden</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Eine neue Version der Anwendung ist verfügbar. Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Download-Fortschritt:</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Wenn Sie diese Version überspringen, werden Sie nicht mehr über ein Update auf diese Version benachrichtigt</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Die neue Version wurde heruntergeladen. Jetzt installieren?</translation>
    </message>
    <message>
        <source>The installer could not be started</source>
        <translation>Das Installationsprogramm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The updater could not be started</source>
        <translation>Das Aktualisierungsprogramm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the authorisation tool pkexec is not installed. Install the pkexec package and check for updates again, or install the download yourself:</source>
        <translation>Die neue Version wurde heruntergeladen, kann aber von hier aus nicht installiert werden: Das Autorisierungswerkzeug pkexec ist nicht installiert. Installieren Sie das Paket pkexec und suchen Sie erneut nach Updates, oder installieren Sie den Download selbst:</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the updater beside the program is missing. The download is kept here:</source>
        <translation>Die neue Version wurde heruntergeladen, kann aber von hier aus nicht installiert werden: Das Aktualisierungsprogramm neben dem Programm fehlt. Der Download liegt hier:</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed: %2</source>
        <translation>Das Update auf Version %1 konnte nicht installiert werden: %2</translation>
    </message>
    <message>
        <source>the downloaded files did not pass the security check (a file is not signed by the publisher).</source>
        <translation>die heruntergeladenen Dateien haben die Sicherheitsprüfung nicht bestanden (eine Datei ist nicht vom Herausgeber signiert).</translation>
    </message>
    <message>
        <source>its files could not be written into the folder of the program.</source>
        <translation>seine Dateien konnten nicht in den Programmordner geschrieben werden.</translation>
    </message>
    <message>
        <source>the authorisation to install it was refused or cancelled.</source>
        <translation>die Berechtigung zur Installation wurde verweigert oder abgebrochen.</translation>
    </message>
    <message>
        <source>an earlier update was cut off and its files could not be put back.</source>
        <translation>ein früheres Update wurde abgebrochen, und seine Dateien konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>the program was still running a minute after it handed the update over, and its files cannot be replaced while it runs.</source>
        <translation>das Programm lief eine Minute nach der Übergabe des Updates noch, und seine Dateien können nicht ersetzt werden, solange es läuft.</translation>
    </message>
    <message>
        <source>Nothing was changed. The download was deleted; the next update fetches it afresh.</source>
        <translation>Es wurde nichts geändert. Der Download wurde gelöscht; beim nächsten Update wird er neu heruntergeladen.</translation>
    </message>
    <message>
        <source>Reinstall the program with the package manager of your system; until then no update can be installed.</source>
        <translation>Installieren Sie das Programm mit der Paketverwaltung Ihres Systems neu; bis dahin kann kein Update installiert werden.</translation>
    </message>
    <message>
        <source>An earlier update of the program was cut off and its files could not be put back.</source>
        <translation>Ein früheres Update des Programms wurde abgebrochen, und seine Dateien konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Taste neu belegen</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Profil wechseln</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Anwendung starten</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Tastenkonfiguration</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Tastaturbeleuchtung</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientelicht</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Tastatur sperren</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Akkustand abfragen</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Hintergrundbeleuchtung anhalten</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Beleuchtung aufnehmen</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Wenn die Win-Sperre aktiv ist:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows-Taste deaktivieren</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB deaktivieren</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB deaktivieren</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 deaktivieren</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Beleuchtung-Ruhezustand nach:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Tastatur-Ruhezustand nach:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Aktuelles Profil zurücksetzen</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Tastatureigenschaften</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Ruhezustand verhindern</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad aus</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad klassisch</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Waiting for the keyboard</source>
        <translation>Warten auf die Tastatur</translation>
    </message>
    <message>
        <source>Go on recording</source>
        <translation>Aufnahme fortsetzen</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>Produktname:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Aktualisierungsfortschritt:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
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
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Namen ändern</translation>
    </message>
</context>
<context>
    <name>DFirmwareWriteBoxes</name>
    <message>
        <source>Update failed: the firmware was refused before anything was written to the keyboard.</source>
        <translation>Aktualisierung fehlgeschlagen: Die Firmware wurde abgelehnt, bevor etwas auf die Tastatur geschrieben wurde.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, it is offered the firmware again.</source>
        <translation>Aktualisierung fehlgeschlagen: Die Verbindung zur Tastatur ist verloren. Sobald sie wieder im Firmware-Update-Modus ist, wird ihr die Firmware erneut angeboten.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard did not take the firmware in %1 attempts. It stays in its firmware upgrade mode.</source>
        <translation>Aktualisierung fehlgeschlagen: Die Tastatur hat die Firmware in %1 Versuchen nicht angenommen. Sie bleibt im Firmware-Update-Modus.</translation>
    </message>
</context>
</TS>
