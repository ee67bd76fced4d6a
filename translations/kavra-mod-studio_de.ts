<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>kavra::app::AboutBox</name>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Icon of %1</source>
        <translation>Symbol von %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Name and version</source>
        <translation>Name und Version</translation>
    </message>
    <message>
        <source>A desktop editor for the mod packs of KAVRA Native: teams, squads and grounds, checked as the game reads them, with stadium artwork compiled into the game&apos;s native formats and previewed pixel-exactly.</source>
        <translation>Ein Desktop-Editor für die Mod-Pakete von KAVRA Native: Teams, Kader und Stadien, geprüft so, wie das Spiel sie liest, mit Stadiongrafik, die in die nativen Formate des Spiels kompiliert und pixelgenau in der Vorschau gezeigt wird.</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>Was es ist</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Sie wird ohne jede Gewährleistung geliefert.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Close the About box</source>
        <translation>Fenster „Über“ schließen</translation>
    </message>
</context>
<context>
    <name>kavra::app::CommandLine</name>
    <message>
        <source>usage: kavra-mod-studio [PACK]
       kavra-mod-studio --selftest [REPORT [PACK [DUMP]]]
       kavra-mod-studio --help | --version

Edit, check and export mod packs for KAVRA Native: teams, squads and grounds,
and stadium artwork compiled into the game&apos;s native formats.

  PACK        the pack file to open (JSON; comments are allowed)

options:
  --selftest  check this build without a user and without a window: every
              pane of PACK, the knowledge snapshot, the pictures, the tile
              window and the checker, with a cartridge DUMP also the stadium
              workflow; the report goes to REPORT (default selftest.txt),
              the exit status is 0 when everything passed
  -h, --help  show this help message and exit
  --version   show the program&apos;s version number and licence and exit
</source>
        <translation>Aufruf: kavra-mod-studio [PAKET]
        kavra-mod-studio --selftest [BERICHT [PAKET [DUMP]]]
        kavra-mod-studio --help | --version

Mod-Pakete für KAVRA Native bearbeiten, prüfen und exportieren: Teams, Kader
und Stadien sowie Stadiongrafik in den nativen Formaten des Spiels.

  PAKET       die zu öffnende Paketdatei (JSON; Kommentare sind erlaubt)

Optionen:
  --selftest  diesen Build ohne Benutzer und ohne Fenster prüfen: jede
              Ansicht von PAKET, den Wissens-Schnappschuss, die Bilder, das
              Kachelfenster und die Prüfung, mit einem Modul-DUMP auch den
              Stadion-Ablauf; der Bericht geht nach BERICHT (Vorgabe
              selftest.txt), der Rückgabewert ist 0, wenn alles bestanden hat
  -h, --help  diese Hilfe zeigen und beenden
  --version   Versionsnummer und Lizenz des Programms zeigen und beenden
</translation>
    </message>
</context>
<context>
    <name>kavra::app::CommandSearch</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Select a team or a stadium first</source>
        <translation>Zuerst ein Team oder ein Stadion auswählen</translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium first</source>
        <translation>Zuerst ein Team, einen Spieler oder ein Stadion auswählen</translation>
    </message>
    <message>
        <source>Select a stadium first</source>
        <translation>Zuerst ein Stadion auswählen</translation>
    </message>
    <message>
        <source>Correct the stadium&apos;s errors first</source>
        <translation>Zuerst die Fehler des Stadions beheben</translation>
    </message>
    <message>
        <source>Create an independent profile first</source>
        <translation>Zuerst ein eigenständiges Profil anlegen</translation>
    </message>
    <message>
        <source>No test is running</source>
        <translation>Es läuft kein Test</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>Derzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>kavra::app::Commands</name>
    <message>
        <source>Select a stadium first</source>
        <translation>Zuerst ein Stadion auswählen</translation>
    </message>
    <message>
        <source>&amp;New pack</source>
        <translation>&amp;Neues Paket</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Import from cartridge...</source>
        <translation>Aus &amp;Modul importieren …</translation>
    </message>
    <message>
        <source>Import from cartridge</source>
        <translation>Aus Modul importieren</translation>
    </message>
    <message>
        <source>Import from another &amp;pack...</source>
        <translation>Aus anderem &amp;Paket importieren …</translation>
    </message>
    <message>
        <source>Pitch &amp;tiles...</source>
        <translation>Spielfeld&amp;kacheln …</translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation>Spielfeldkacheln</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Export portable pack...</source>
        <translation>Portables Paket e&amp;xportieren …</translation>
    </message>
    <message>
        <source>Export portable pack</source>
        <translation>Portables Paket exportieren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Add &amp;team (new, nothing replaced)</source>
        <translation>&amp;Team hinzufügen (neu, ersetzt keines)</translation>
    </message>
    <message>
        <source>Add team</source>
        <translation>Team hinzufügen</translation>
    </message>
    <message>
        <source>Add team (re&amp;place an existing one)</source>
        <translation>Team hinzufügen (ein vorhandenes &amp;ersetzen)</translation>
    </message>
    <message>
        <source>Add &amp;stadium</source>
        <translation>&amp;Stadion hinzufügen</translation>
    </message>
    <message>
        <source>Add stadium</source>
        <translation>Stadion hinzufügen</translation>
    </message>
    <message>
        <source>Dup&amp;licate selection</source>
        <translation>Auswahl &amp;duplizieren</translation>
    </message>
    <message>
        <source>&amp;Delete selection</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Check pack</source>
        <translation>Paket prüfen</translation>
    </message>
    <message>
        <source>What the &amp;cartridge can and cannot do</source>
        <translation>Was das &amp;Modul kann und was nicht</translation>
    </message>
    <message>
        <source>&amp;Go to item...</source>
        <translation>&amp;Gehe zu Eintrag …</translation>
    </message>
    <message>
        <source>&amp;Find a command...</source>
        <translation>&amp;Befehl suchen …</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Next area</source>
        <translation>&amp;Nächster Bereich</translation>
    </message>
    <message>
        <source>&amp;Previous area</source>
        <translation>Vo&amp;rheriger Bereich</translation>
    </message>
    <message>
        <source>&amp;Test in game</source>
        <translation>Im Spiel &amp;testen</translation>
    </message>
    <message>
        <source>Test in game</source>
        <translation>Im Spiel testen</translation>
    </message>
    <message>
        <source>&amp;Stop test</source>
        <translation>Test &amp;beenden</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Test beenden</translation>
    </message>
    <message>
        <source>Create editable &amp;artwork</source>
        <translation>Bearbeitbare &amp;Grafik anlegen</translation>
    </message>
    <message>
        <source>Create editable artwork</source>
        <translation>Bearbeitbare Grafik anlegen</translation>
    </message>
    <message>
        <source>Recompile &amp;pitch maps</source>
        <translation>Spielfeld&amp;karten neu kompilieren</translation>
    </message>
    <message>
        <source>Recompile pitch maps</source>
        <translation>Spielfeldkarten neu kompilieren</translation>
    </message>
    <message>
        <source>Attach artwork &amp;manifest…</source>
        <translation>Grafik-&amp;Manifest anhängen …</translation>
    </message>
    <message>
        <source>Attach artwork manifest…</source>
        <translation>Grafik-Manifest anhängen …</translation>
    </message>
    <message>
        <source>&amp;Import tile atlas…</source>
        <translation>Kachelatlas &amp;importieren …</translation>
    </message>
    <message>
        <source>Import tile atlas…</source>
        <translation>Kachelatlas importieren …</translation>
    </message>
    <message>
        <source>Pre&amp;view compiled stadium</source>
        <translation>&amp;Vorschau des kompilierten Stadions</translation>
    </message>
    <message>
        <source>Preview compiled stadium</source>
        <translation>Vorschau des kompilierten Stadions</translation>
    </message>
    <message>
        <source>Choose the &amp;game...</source>
        <translation>&amp;Spiel wählen …</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Stadium</source>
        <translation>&amp;Stadion</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>kavra::app::DiskWatch</name>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window (process %2).</source>
        <translation>%1 ist in einem anderen Fenster von KAVRA Mod Studio geöffnet (Prozess %2).</translation>
    </message>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window.</source>
        <translation>%1 ist in einem anderen Fenster von KAVRA Mod Studio geöffnet.</translation>
    </message>
    <message>
        <source>Two windows saving one file overwrite each other&apos;s changes. Open it here read-only (Save then asks for another name), or switch to the window that has it?</source>
        <translation>Zwei Fenster, die dieselbe Datei speichern, überschreiben gegenseitig ihre Änderungen. Hier schreibgeschützt öffnen (Speichern fragt dann nach einem anderen Namen) oder zu dem Fenster wechseln, das sie geöffnet hat?</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation>Zu diesem &amp;Fenster wechseln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Asked the window that has %1 to come forward (if hidden, see the task bar).</source>
        <translation>Das Fenster mit %1 wurde gebeten, nach vorn zu kommen (falls verdeckt, in der Taskleiste nachsehen).</translation>
    </message>
    <message>
        <source>Cannot reach the window that has %1: %2</source>
        <translation>Das Fenster mit %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>Another KAVRA Mod Studio window asked for %1: it is open here.</source>
        <translation>Ein anderes Fenster von KAVRA Mod Studio hat nach %1 gefragt: Es ist hier geöffnet.</translation>
    </message>
    <message>
        <source>%1 is back on disk as this window last saw it.</source>
        <translation>%1 liegt wieder so auf der Festplatte, wie dieses Fenster es zuletzt gesehen hat.</translation>
    </message>
    <message>
        <source>%1 is gone from disk; the pack stays open, unsaved. Save writes it again.</source>
        <translation>%1 ist nicht mehr auf der Festplatte; das Paket bleibt ungespeichert geöffnet. Speichern schreibt es erneut.</translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk.</source>
        <translation>%1 neu geladen: Die Datei wurde auf der Festplatte geändert.</translation>
    </message>
    <message>
        <source>%1 has changed on disk, and this window has unsaved changes too.

Reload it from disk (this window&apos;s changes are kept in the recovery folder and Undo brings them back), keep this window&apos;s version (Save then asks before it overwrites the file), or save this window&apos;s version under another name?</source>
        <translation>%1 wurde auf der Festplatte geändert, und dieses Fenster hat ebenfalls ungespeicherte Änderungen.

Von der Festplatte neu laden (die Änderungen dieses Fensters bleiben im Wiederherstellungsordner, und Rückgängig holt sie zurück), die Fassung dieses Fensters behalten (Speichern fragt dann, bevor es die Datei überschreibt) oder die Fassung dieses Fensters unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>&amp;Reload from disk</source>
        <translation>Von der Festplatte &amp;neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation>Diese Fassung &amp;behalten</translation>
    </message>
    <message>
        <source>Save this version &amp;as...</source>
        <translation>Diese Fassung speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Reloaded %1; your changes are in the recovery folder and in Undo.</source>
        <translation>%1 neu geladen; Ihre Änderungen liegen im Wiederherstellungsordner und in Rückgängig.</translation>
    </message>
    <message>
        <source>Kept this version of %1; Save asks before overwriting the file.</source>
        <translation>Diese Fassung von %1 behalten; Speichern fragt, bevor es die Datei überschreibt.</translation>
    </message>
    <message>
        <source>%1 changed on disk but cannot be read: %2</source>
        <translation>%1 wurde auf der Festplatte geändert, kann aber nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk, and nothing here was unsaved.</source>
        <translation>%1 neu geladen: Die Datei wurde auf der Festplatte geändert, und hier war nichts ungespeichert.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since this window read it. Saving now overwrites those changes.</source>
        <translation>%1 wurde auf der Festplatte geändert, seit dieses Fenster es gelesen hat. Jetzt zu speichern überschreibt diese Änderungen.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>%1 holds comments. The game&apos;s pack format has none, so saving drops them from the file.</source>
        <translation>%1 enthält Kommentare. Das Paketformat des Spiels kennt keine, daher entfernt das Speichern sie aus der Datei.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save a &amp;copy...</source>
        <translation>&amp;Kopie speichern …</translation>
    </message>
</context>
<context>
    <name>kavra::app::EntryClipboard</name>
    <message>
        <source>The pack has no free added team slot. Which team is %1 to replace?</source>
        <translation>Das Paket hat keinen freien Platz für ein hinzugefügtes Team. Welches Team soll %1 ersetzen?</translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium to copy.</source>
        <translation>Wählen Sie ein Team, einen Spieler oder ein Stadion zum Kopieren.</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <translation>In die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>The clipboard holds no team, player or stadium.</source>
        <translation>Die Zwischenablage enthält kein Team, keinen Spieler und kein Stadion.</translation>
    </message>
    <message>
        <source>Select the squad slot the player is to take.</source>
        <translation>Wählen Sie den Kaderplatz, den der Spieler einnehmen soll.</translation>
    </message>
    <message>
        <source>Paste player %1</source>
        <translation>Spieler %1 einfügen</translation>
    </message>
    <message>
        <source>Paste team %1</source>
        <translation>Team %1 einfügen</translation>
    </message>
    <message>
        <source>Paste stadium %1</source>
        <translation>Stadion %1 einfügen</translation>
    </message>
    <message>
        <source>Pasted %1.</source>
        <translation>%1 eingefügt.</translation>
    </message>
    <message>
        <source>Import from another pack</source>
        <translation>Aus anderem Paket importieren</translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation>Mod-Paket (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation>Dieses Paket kann nicht gelesen werden:

%1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Team: %1</translation>
    </message>
    <message>
        <source>Stadium: %1</source>
        <translation>Stadion: %1</translation>
    </message>
    <message>
        <source>That pack has no teams or stadiums.</source>
        <translation>Dieses Paket hat weder Teams noch Stadien.</translation>
    </message>
    <message>
        <source>Which teams and stadiums of %1 are to join this pack?</source>
        <translation>Welche Teams und Stadien aus %1 sollen in dieses Paket?</translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries from %1</source>
        <translation>
            <numerusform>%n Eintrag aus %1 importieren</numerusform>
            <numerusform>%n Einträge aus %1 importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>These could not be brought in:

%1</source>
        <translation>Diese konnten nicht übernommen werden:

%1</translation>
    </message>
</context>
<context>
    <name>kavra::app::HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>Open the &amp;example pack</source>
        <translation>Beispielpaket ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;About KAVRA Mod Studio</source>
        <translation>Ü&amp;ber KAVRA Mod Studio</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
</context>
<context>
    <name>kavra::app::HistoryView</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Bearbeitungsschritte</translation>
    </message>
    <message>
        <source>Older steps dropped</source>
        <translation>Ältere Schritte verworfen</translation>
    </message>
    <message>
        <source>Pack as opened</source>
        <translation>Paket beim Öffnen</translation>
    </message>
    <message>
        <source>  — saved</source>
        <translation>  — gespeichert</translation>
    </message>
    <message>
        <source>The pack is here</source>
        <translation>Aktueller Stand des Pakets</translation>
    </message>
    <message>
        <source>Click to undo or redo to here</source>
        <translation>Klicken, um bis hierher rückgängig zu machen oder wiederherzustellen</translation>
    </message>
    <message numerus="yes">
        <source>%n older step(s) were dropped to keep the history within its memory budget.</source>
        <translation>
            <numerusform>%n älterer Schritt wurde verworfen, damit der Verlauf in seinem Speicherbudget bleibt.</numerusform>
            <numerusform>%n ältere Schritte wurden verworfen, damit der Verlauf in seinem Speicherbudget bleibt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavra::app::ImportDialog</name>
    <message>
        <source>Import from cartridge</source>
        <translation>Aus Modul importieren</translation>
    </message>
    <message>
        <source>Ticking a team brings its twenty players across with their positions, appearance and ratings, plus its shape and its colours.</source>
        <translation>Ein angehaktes Team bringt seine zwanzig Spieler mit Positionen, Aussehen und Werten mit, dazu seine Aufstellung und seine Farben.</translation>
    </message>
    <message>
        <source>%1 %2 x %3 yards</source>
        <translation>%1 %2 × %3 Yards</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Stadien</translation>
    </message>
    <message>
        <source>Select all teams</source>
        <translation>Alle Teams auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Imported %1 team(s) and %2 stadium(s).</source>
        <translation>%1 Team(s) und %2 Stadion/Stadien importiert.</translation>
    </message>
</context>
<context>
    <name>kavra::app::LiveCheck</name>
    <message>
        <source>Below: %1.</source>
        <translation>Darunter: %1.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Open the check window</source>
        <translation>Prüffenster öffnen</translation>
    </message>
</context>
<context>
    <name>kavra::app::Locator</name>
    <message>
        <source>Locator</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Go to item</source>
        <translation>Gehe zu Eintrag</translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation>Befehl suchen</translation>
    </message>
    <message>
        <source>Name, id (t12, s9), team and shirt number, or ! for the findings</source>
        <translation>Name, Kennung (t12, s9), Team und Rückennummer oder ! für die Befunde</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Stadien</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>kavra::app::ManualWindow</name>
    <message>
        <source>The manual is not installed: there is none in %1.</source>
        <translation>Das Handbuch ist nicht installiert: In %1 gibt es keines.</translation>
    </message>
    <message>
        <source>Cannot read the manual:

%1</source>
        <translation>Das Handbuch kann nicht gelesen werden:

%1</translation>
    </message>
    <message>
        <source>The example pack is not installed: %1 is missing.</source>
        <translation>Das Beispielpaket ist nicht installiert: %1 fehlt.</translation>
    </message>
    <message>
        <source>%1 manual</source>
        <translation>Handbuch zu %1</translation>
    </message>
    <message>
        <source>Manual text</source>
        <translation>Text des Handbuchs</translation>
    </message>
    <message>
        <source>Close the manual</source>
        <translation>Handbuch schließen</translation>
    </message>
</context>
<context>
    <name>kavra::app::PaneTexts</name>
    <message>
        <source>Pack</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Edit %1 › %2</source>
        <translation>%1 › %2 bearbeiten</translation>
    </message>
    <message>
        <source>What that dialog was for is gone from the pack; nothing was changed.</source>
        <translation>Wofür dieser Dialog da war, gibt es im Paket nicht mehr; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>What the Mods page shows, and what the saved list remembers. Changing the name loses the tick next to it.</source>
        <translation>Was die Mod-Seite zeigt und was die gespeicherte Liste sich merkt. Wer den Namen ändert, verliert das Häkchen daneben.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Unbenanntes Paket</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Stadium slots</source>
        <translation>Stadion-Slots</translation>
    </message>
    <message>
        <source>The cartridge ships 8. Raise this and its tables are relocated so more will fit - up to %1.</source>
        <translation>Das Modul bringt 8 mit. Erhöhen Sie den Wert, dann werden seine Tabellen verlegt, damit mehr hineinpassen – bis zu %1.</translation>
    </message>
    <message>
        <source>stadium_count</source>
        <translation>stadium_count</translation>
    </message>
    <message>
        <source>0 leaves the cartridge&apos;s eight</source>
        <translation>0 behält die acht des Moduls</translation>
    </message>
    <message>
        <source>Show the seventh group even if this pack adds no teams</source>
        <translation>Siebte Gruppe zeigen, auch wenn dieses Paket keine Teams hinzufügt</translation>
    </message>
    <message>
        <source>This pack adds %1 team(s) and replaces %2.</source>
        <translation>Dieses Paket fügt %1 Team(s) hinzu und ersetzt %2.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>A pack can replace any of the 36 squads, and add up to %1 more. An added team takes one of the seventh group&apos;s cells and nothing is replaced.</source>
        <translation>Ein Paket kann jeden der 36 Kader ersetzen und bis zu %1 weitere hinzufügen. Ein hinzugefügtes Team belegt ein Feld der siebten Gruppe und ersetzt keines.</translation>
    </message>
    <message>
        <source>Add a new team</source>
        <translation>Neues Team hinzufügen</translation>
    </message>
    <message>
        <source>Replace an existing team</source>
        <translation>Vorhandenes Team ersetzen</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Stadien</translation>
    </message>
    <message>
        <source>Replace any of the eight, or raise stadium_count on the Pack page and add more. A ground you name gets a plate the game draws for it.</source>
        <translation>Ersetzen Sie eines der acht oder erhöhen Sie stadium_count auf der Paketseite und fügen Sie weitere hinzu. Ein Stadion mit Namen bekommt ein Schild, das das Spiel dafür zeichnet.</translation>
    </message>
    <message>
        <source>Add a stadium</source>
        <translation>Stadion hinzufügen</translation>
    </message>
    <message>
        <source>the goalkeeper</source>
        <translation>der Torwart</translation>
    </message>
    <message>
        <source>the reserve keeper</source>
        <translation>der Ersatztorwart</translation>
    </message>
    <message>
        <source>one of the starting eleven</source>
        <translation>einer aus der Startelf</translation>
    </message>
    <message>
        <source>a substitute</source>
        <translation>ein Auswechselspieler</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Antritt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Gleichgewicht</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Spielintelligenz</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>Dribbling</translation>
    </message>
    <message>
        <source>Jumping</source>
        <translation>Sprungkraft</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Ausdauer</translation>
    </message>
    <message>
        <source>Goalkeeping</source>
        <translation>Torwartspiel</translation>
    </message>
    <message>
        <source>stored as %1   (%2-%3)</source>
        <translation>gespeichert als %1   (%2–%3)</translation>
    </message>
    <message>
        <source>not written to the cartridge</source>
        <translation>wird nicht ins Modul geschrieben</translation>
    </message>
    <message>
        <source>%1 *</source>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>%1 scale</source>
        <translation>Regler %1</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>Balken %1</translation>
    </message>
    <message>
        <source>%1 %2, stored as %3 (%4–%5)</source>
        <translation>%1 %2, gespeichert als %3 (%4–%5)</translation>
    </message>
    <message>
        <source>%1 %2, not written to the cartridge</source>
        <translation>%1 %2, wird nicht ins Modul geschrieben</translation>
    </message>
    <message>
        <source>Slot %1 - %2</source>
        <translation>Slot %1 – %2</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>namenlos</translation>
    </message>
    <message>
        <source>Position in the squad decides who this is: slot %1 is %2. The shirt number is only a label.</source>
        <translation>Der Platz im Kader entscheidet, wer das ist: Slot %1 ist %2. Die Rückennummer ist nur eine Beschriftung.</translation>
    </message>
    <message>
        <source>cannot be shown: %1</source>
        <translation>kann nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <source>%1 characters, letters and spaces</source>
        <translation>%1 Zeichen, Buchstaben und Leerzeichen</translation>
    </message>
    <message>
        <source>Shirt number</source>
        <translation>Rückennummer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>One byte, and it is not what its name says. The top half picks the palette the sprite is drawn with - dark hair or fair, and nothing else the strip survives. The bottom half changes nothing in a match, though the cartridge varies it from 0 to 13. Measured by setting it and looking; the pictures are that player with that value.</source>
        <translation>Ein Byte, und es ist nicht, was sein Name sagt. Die obere Hälfte wählt die Palette, mit der das Sprite gezeichnet wird – dunkles oder helles Haar, und sonst nichts, was das Trikot übrig lässt. Die untere Hälfte ändert im Spiel nichts, obwohl das Modul sie von 0 bis 13 variiert. Gemessen durch Setzen und Hinsehen; die Bilder zeigen diesen Spieler mit diesem Wert.</translation>
    </message>
    <message>
        <source>Appearance picture</source>
        <translation>Bild des Aussehens</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The player&apos;s sprite with appearance %1: %2</source>
        <translation>Die Spielerfigur mit Aussehen %1: %2</translation>
    </message>
    <message>
        <source>Hair colour</source>
        <translation>Haarfarbe</translation>
    </message>
    <message>
        <source>0 dark, 1 fair; 2 and 3 break the sprite</source>
        <translation>0 dunkel, 1 hell; 2 und 3 zerstören das Sprite</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>kept so a squad round-trips; nothing reads it</source>
        <translation>bleibt erhalten, damit ein Kader unverändert zurückkommt; nichts liest es</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>A rating is 0-99 in the pack and four bits in the cartridge, and only 2-9 of those are used. The pale band behind each bar is the range that stores as the same value - two players inside one band play identically.</source>
        <translation>Ein Wert ist im Paket 0–99 und im Modul vier Bit, von denen nur 2–9 genutzt werden. Das blasse Band hinter jedem Balken ist der Bereich, der als derselbe Wert gespeichert wird – zwei Spieler im selben Band spielen gleich.</translation>
    </message>
    <message>
        <source>ratings</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Stadium - %1</source>
        <translation>Stadion – %1</translation>
    </message>
    <message>
        <source>Replaces %1 (%2 x %3 yards).</source>
        <translation>Ersetzt %1 (%2 × %3 Yards).</translation>
    </message>
    <message>
        <source>An added slot. Raise stadium_count on the Pack page to at least %1 or this ground is refused.</source>
        <translation>Ein hinzugefügter Slot. Erhöhen Sie stadium_count auf der Paketseite auf mindestens %1, sonst wird dieses Stadion abgelehnt.</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>what the pre-match screen prints (%1 characters)</source>
        <translation>was der Bildschirm vor dem Spiel anzeigt (%1 Zeichen)</translation>
    </message>
    <message>
        <source>Plate name</source>
        <translation>Name auf dem Schild</translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1)</source>
        <translation>was das Schild der Auswahl zeigt (%1)</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Display yards shown on the game screens. Use the independent geometry controls below to change the playable pitch in engine units.</source>
        <translation>Anzeige-Yards auf den Spielbildschirmen. Das bespielbare Feld in Engine-Einheiten ändern Sie mit den unabhängigen Geometrie-Reglern weiter unten.</translation>
    </message>
    <message>
        <source>The pitch drawn %1 yards long and %2 wide</source>
        <translation>Das Spielfeld, %1 Yards lang und %2 breit gezeichnet</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>%1-%2 yards; 0 keeps the cartridge&apos;s</source>
        <translation>%1–%2 Yards; 0 behält die des Moduls</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Stadium pages</source>
        <translation>Stadionseiten</translation>
    </message>
    <message>
        <source>Native y</source>
        <translation>Natives y</translation>
    </message>
    <message>
        <source>This is an all-star side: it picks its players from its group when the match loads, so a squad here is refused. Use &apos;Add as a new team&apos; instead.</source>
        <translation>Dies ist eine Auswahlmannschaft: Sie holt sich ihre Spieler beim Laden des Spiels aus ihrer Gruppe, daher wird ein Kader hier abgelehnt. Verwenden Sie stattdessen „Als neues Team hinzufügen“.</translation>
    </message>
    <message>
        <source>This team shares its strip with others, so recolouring it recolours them too.</source>
        <translation>Dieses Team teilt seinen Trikotsatz mit anderen; wer ihn umfärbt, färbt auch sie um.</translation>
    </message>
    <message>
        <source>Shirt colour</source>
        <translation>Trikotfarbe</translation>
    </message>
    <message>
        <source>Shirt colour sample</source>
        <translation>Muster der Trikotfarbe</translation>
    </message>
    <message>
        <source>Pick the shirt colour</source>
        <translation>Trikotfarbe wählen</translation>
    </message>
    <message>
        <source>Shorts colour</source>
        <translation>Hosenfarbe</translation>
    </message>
    <message>
        <source>Shorts colour sample</source>
        <translation>Muster der Hosenfarbe</translation>
    </message>
    <message>
        <source>Pick the shorts colour</source>
        <translation>Hosenfarbe wählen</translation>
    </message>
    <message>
        <source>Socks colour</source>
        <translation>Stutzenfarbe</translation>
    </message>
    <message>
        <source>Socks colour sample</source>
        <translation>Muster der Stutzenfarbe</translation>
    </message>
    <message>
        <source>Pick the socks colour</source>
        <translation>Stutzenfarbe wählen</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>Shows %1</source>
        <translation>Zeigt %1</translation>
    </message>
    <message>
        <source>Shows white: the field holds no colour</source>
        <translation>Zeigt Weiß: Das Feld enthält keine Farbe</translation>
    </message>
    <message>
        <source>%1 lies outside the pack&apos;s folder, where the game cannot load it. Copy it into the pack&apos;s folder as %2?</source>
        <translation>%1 liegt außerhalb des Paketordners, wo das Spiel es nicht laden kann. In den Paketordner als %2 kopieren?</translation>
    </message>
    <message>
        <source>The pack&apos;s folder already holds another %1; rename the picture and choose it again.</source>
        <translation>Der Paketordner enthält bereits eine andere Datei %1; benennen Sie das Bild um und wählen Sie es erneut.</translation>
    </message>
    <message>
        <source>Squad photograph</source>
        <translation>Mannschaftsfoto</translation>
    </message>
    <message>
        <source>A 32-bit .bmp beside the pack. Any size; it is sampled into the 96x72 the frame leaves.</source>
        <translation>Eine 32-Bit-.bmp neben dem Paket. Jede Größe; sie wird auf die 96×72 abgetastet, die der Rahmen lässt.</translation>
    </message>
    <message>
        <source>Team photograph</source>
        <translation>Mannschaftsfoto</translation>
    </message>
    <message>
        <source>(none - the cartridge&apos;s own photograph stands)</source>
        <translation>(keine – das Foto des Moduls bleibt)</translation>
    </message>
    <message>
        <source>(not found beside the pack yet)</source>
        <translation>(noch nicht neben dem Paket gefunden)</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>%1 (%2 x %3) as the game will show it</source>
        <translation>%1 (%2 × %3), wie das Spiel es zeigen wird</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>32-bit bitmap (*.bmp)</source>
        <translation>32-Bit-Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Team - %1</source>
        <translation>Team – %1</translation>
    </message>
    <message>
        <source>Add as a new team - replaces nobody</source>
        <translation>Als neues Team hinzufügen – ersetzt keines</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Which team</source>
        <translation>Welches Team</translation>
    </message>
    <message>
        <source>Load this team from the cartridge</source>
        <translation>Dieses Team aus dem Modul laden</translation>
    </message>
    <message>
        <source>Load %1 from the cartridge</source>
        <translation>%1 aus dem Modul laden</translation>
    </message>
    <message>
        <source>Loaded this team from the cartridge.</source>
        <translation>Dieses Team wurde aus dem Modul geladen.</translation>
    </message>
    <message>
        <source>for the log and this editor</source>
        <translation>für das Protokoll und diesen Editor</translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1 max)</source>
        <translation>was das Schild der Auswahl zeigt (höchstens %1)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Aufstellung</translation>
    </message>
    <message>
        <source>Formation picture</source>
        <translation>Bild der Formation</translation>
    </message>
    <message>
        <source>The %1 formation playing %2 on the pitch of %3, one number per player</source>
        <translation>Die Formation %1 mit %2 auf dem Spielfeld von %3, eine Nummer je Spieler</translation>
    </message>
    <message>
        <source>%1   printed on screen as %2</source>
        <translation>%1   angezeigt als %2</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>shifts every line by six</source>
        <translation>verschiebt jede Reihe um sechs</translation>
    </message>
    <message>
        <source>Pitch: %1</source>
        <translation>Spielfeld: %1</translation>
    </message>
    <message>
        <source>preview pitch</source>
        <translation>Vorschau-Spielfeld</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Trikotsatz</translation>
    </message>
    <message>
        <source>One colour per part - the cartridge derives the other two shades. It cannot draw stripes or hoops; those are in the sprite graphics.</source>
        <translation>Eine Farbe je Teil – das Modul leitet die beiden anderen Schattierungen ab. Streifen oder Ringel kann es nicht zeichnen; die stecken in der Sprite-Grafik.</translation>
    </message>
    <message>
        <source>Strip picture</source>
        <translation>Bild des Trikotsatzes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>A player in shirt %1, shorts %2 and socks %3</source>
        <translation>Ein Spieler mit Trikot %1, Hose %2 und Stutzen %3</translation>
    </message>
    <message>
        <source>Shirt</source>
        <translation>Trikot</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Hose</translation>
    </message>
    <message>
        <source>Socks</source>
        <translation>Stutzen</translation>
    </message>
    <message>
        <source>kit_record</source>
        <translation>kit_record</translation>
    </message>
    <message>
        <source>-1 uses the measured table; only needed for a team it does not cover</source>
        <translation>-1 nutzt die gemessene Tabelle; nur nötig für ein Team, das sie nicht abdeckt</translation>
    </message>
    <message>
        <source>beyond the squad&apos;s columns</source>
        <translation>jenseits der Spalten des Kaders</translation>
    </message>
    <message>
        <source>the slot is the row&apos;s place in the squad; it cannot be typed over</source>
        <translation>der Platz ist die Stelle der Zeile im Kader; er lässt sich nicht überschreiben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: GK, DF, MF or FW</source>
        <translation>„%1“ ist keine Position: GK, DF, MF oder FW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This squad has no player in slot %1.</source>
        <translation>Dieser Kader hat keinen Spieler auf Platz %1.</translation>
    </message>
    <message>
        <source>Slot %1 is %2.</source>
        <translation>Platz %1 ist %2.</translation>
    </message>
    <message>
        <source>%1. Click to sort this view by it: sorting changes only the view, the slot decides who plays.</source>
        <translation>%1. Klicken, um diese Ansicht danach zu sortieren: Sortieren ändert nur die Ansicht, der Platz entscheidet, wer spielt.</translation>
    </message>
    <message>
        <source>beyond the squad</source>
        <translation>jenseits des Kaders</translation>
    </message>
    <message>
        <source>this squad has no player in slot %1</source>
        <translation>dieser Kader hat keinen Spieler auf Platz %1</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation>Platz %1, %2: %3</translation>
    </message>
    <message>
        <source>Squad</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays.</source>
        <translation>Eine Zeile je Kaderplatz; der Platz entscheidet, wer spielt.</translation>
    </message>
    <message>
        <source>No cell could take what was given:

%1</source>
        <translation>Keine Zelle konnte den Wert übernehmen:

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cannot take what was given:

%1

Set the other cells?</source>
        <translation>
            <numerusform>%n Zelle kann den Wert nicht übernehmen:

%1

Die übrigen Zellen setzen?</numerusform>
            <numerusform>%n Zellen können den Wert nicht übernehmen:

%1

Die übrigen Zellen setzen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %1 of %n players of %2</source>
        <translation>
            <numerusform>%1 von %n Spieler von %2 setzen</numerusform>
            <numerusform>%1 von %n Spielern von %2 setzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %n cells of the squad of %1</source>
        <translation>
            <numerusform>%n Zelle im Kader von %1 setzen</numerusform>
            <numerusform>%n Zellen im Kader von %1 setzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cells of the squad of %1</source>
        <translation>
            <numerusform>%n Zelle im Kader von %1 leeren</numerusform>
            <numerusform>%n Zellen im Kader von %1 leeren</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>This is no table to paste:

%1</source>
        <translation>Das ist keine Tabelle zum Einfügen:

%1</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n cells into the squad of %1</source>
        <translation>
            <numerusform>%n Zelle in den Kader von %1 einfügen</numerusform>
            <numerusform>%n Zellen in den Kader von %1 einfügen</numerusform>
        </translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays, so sorting changes only this view. Type to replace a cell, F2 to edit it, Enter or Tab to move on, Delete to clear it to a new player&apos;s value; several cells take one value at once. Ctrl+C and Ctrl+V copy and paste with spreadsheets; double-click a row to open its player; Ctrl+Tab leaves the table.</source>
        <translation>Eine Zeile je Kaderplatz; der Platz entscheidet, wer spielt, daher ändert Sortieren nur diese Ansicht. Tippen ersetzt eine Zelle, F2 bearbeitet sie, Eingabe oder Tab geht weiter, Entf setzt sie auf den Wert eines neuen Spielers zurück; mehrere Zellen nehmen einen Wert auf einmal. Strg+C und Strg+V kopieren und fügen ein wie in Tabellenkalkulationen; ein Doppelklick auf eine Zeile öffnet ihren Spieler; Strg+Tab verlässt die Tabelle.</translation>
    </message>
</context>
<context>
    <name>kavra::app::Panes</name>
    <message>
        <source>Pitch size</source>
        <translation>Spielfeldgröße</translation>
    </message>
</context>
<context>
    <name>kavra::app::QtDialogs</name>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard the copy</source>
        <translation>Kopie verwerfen</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Später entscheiden</translation>
    </message>
</context>
<context>
    <name>kavra::app::RecentAndDrop</name>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
</context>
<context>
    <name>kavra::app::ReportWindow</name>
    <message>
        <source>Check findings</source>
        <translation>Befunde der Prüfung</translation>
    </message>
    <message>
        <source>The pack as it was when checked.</source>
        <translation>Das Paket, wie es bei der Prüfung war.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Check the pack again</source>
        <translation>Paket erneut prüfen</translation>
    </message>
    <message>
        <source>Check the pack as it is now</source>
        <translation>Das Paket in seinem jetzigen Stand prüfen</translation>
    </message>
    <message>
        <source>Looks good. Nothing here will be silently dropped when the game loads it.</source>
        <translation>Sieht gut aus. Nichts hiervon wird beim Laden im Spiel stillschweigend verworfen.</translation>
    </message>
    <message>
        <source>ERROR    </source>
        <translation>FEHLER   </translation>
    </message>
    <message>
        <source>warning  </source>
        <translation>Warnung  </translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumCanvas</name>
    <message>
        <source>Length handle</source>
        <translation>Griff für die Länge</translation>
    </message>
    <message>
        <source>Width handle</source>
        <translation>Griff für die Breite</translation>
    </message>
    <message>
        <source>The right goal line. Left and Right change the length by 32 units.</source>
        <translation>Die rechte Torlinie. Links und Rechts ändern die Länge um 32 Einheiten.</translation>
    </message>
    <message>
        <source>The lower touchline. Up and Down change the width by 32 units.</source>
        <translation>Die untere Seitenlinie. Hoch und Runter ändern die Breite um 32 Einheiten.</translation>
    </message>
    <message>
        <source>Pitch outline</source>
        <translation>Spielfeldumriss</translation>
    </message>
    <message>
        <source>The playable pitch with its camera window. Drag the yellow handles, or press Left and Right to change the length and Up and Down to change the width by 32 units.</source>
        <translation>Das bespielbare Feld mit seinem Kamerafenster. Ziehen Sie die gelben Griffe, oder ändern Sie mit Links und Rechts die Länge und mit Hoch und Runter die Breite um 32 Einheiten.</translation>
    </message>
    <message>
        <source>Length %1 · the only length this layout takes</source>
        <translation>Länge %1 · die einzige Länge, die dieses Layout zulässt</translation>
    </message>
    <message>
        <source>Width %1 · the only width this layout takes</source>
        <translation>Breite %1 · die einzige Breite, die dieses Layout zulässt</translation>
    </message>
    <message>
        <source>Length %1 · %2 to %3 in steps of 32</source>
        <translation>Länge %1 · %2 bis %3 in Schritten von 32</translation>
    </message>
    <message>
        <source>Width %1 · %2 to %3 in steps of 32</source>
        <translation>Breite %1 · %2 bis %3 in Schritten von 32</translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumWorkspace</name>
    <message>
        <source>Length units</source>
        <translation>Länge (Einheiten)</translation>
    </message>
    <message>
        <source>Width units</source>
        <translation>Breite (Einheiten)</translation>
    </message>
    <message>
        <source>Min y</source>
        <translation>Min. y</translation>
    </message>
    <message>
        <source>Max y</source>
        <translation>Max. y</translation>
    </message>
    <message>
        <source>Left shear anchor</source>
        <translation>Linker Scherungsanker</translation>
    </message>
    <message>
        <source>Max x cap</source>
        <translation>Obergrenze x</translation>
    </message>
    <message>
        <source>Right shear anchor</source>
        <translation>Rechter Scherungsanker</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Original layout</source>
        <translation>Ursprüngliches Layout</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Create independent profile</source>
        <translation>Unabhängiges Profil anlegen</translation>
    </message>
    <message>
        <source>Reset geometry</source>
        <translation>Geometrie zurücksetzen</translation>
    </message>
    <message>
        <source>Geometry overlay · drag an edge · 32 engine units per step · dashed box: initial native camera</source>
        <translation>Geometrie-Overlay · Kante ziehen · 32 Engine-Einheiten je Schritt · gestrichelter Rahmen: native Startkamera</translation>
    </message>
    <message>
        <source>No compiled scene shown yet.</source>
        <translation>Noch keine kompilierte Szene angezeigt.</translation>
    </message>
    <message>
        <source>Preview needs updating after edits. Private day/fine backgrounds; test animations in the game.</source>
        <translation>Nach Änderungen muss die Vorschau erneuert werden. Eigene Hintergründe für Tag/schönes Wetter; Animationen im Spiel testen.</translation>
    </message>
    <message>
        <source>Geometry values validated</source>
        <translation>Geometriewerte geprüft</translation>
    </message>
    <message>
        <source>Uses the original gameplay layout. Display yards are separate.</source>
        <translation>Nutzt das ursprüngliche Spielfeld-Layout. Die Anzeige-Yards sind davon getrennt.</translation>
    </message>
    <message>
        <source>Artwork: %1</source>
        <translation>Grafik: %1</translation>
    </message>
    <message>
        <source>template graphics with compiled pitch markings</source>
        <translation>Vorlagengrafik mit kompilierten Spielfeldlinien</translation>
    </message>
    <message>
        <source>This stadium already has a profile. Reset geometry preserves its artwork.</source>
        <translation>Dieses Stadion hat bereits ein Profil. „Geometrie zurücksetzen“ behält seine Grafik.</translation>
    </message>
    <message>
        <source>Upload slot</source>
        <translation>Upload-Slot</translation>
    </message>
    <message>
        <source>Palette bank</source>
        <translation>Palettenbank</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Bildmaßstab</translation>
    </message>
    <message>
        <source>Place imported image</source>
        <translation>Importiertes Bild platzieren</translation>
    </message>
    <message>
        <source>Layer of the placed image</source>
        <translation>Ebene des platzierten Bildes</translation>
    </message>
    <message>
        <source>Native x</source>
        <translation>Natives x</translation>
    </message>
    <message>
        <source>Native y</source>
        <translation>Natives y</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Upload atlas</source>
        <translation>Upload-Atlas</translation>
    </message>
    <message>
        <source>The decoded tiles the artwork uploads into the cartridge&apos;s slots.</source>
        <translation>Die dekodierten Kacheln, die die Grafik in die Slots des Moduls lädt.</translation>
    </message>
    <message>
        <source>Preview layer</source>
        <translation>Vorschauebene</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Kombiniert</translation>
    </message>
    <message>
        <source>Preview region</source>
        <translation>Vorschaubereich</translation>
    </message>
    <message>
        <source>Whole stadium</source>
        <translation>Ganzes Stadion</translation>
    </message>
    <message>
        <source>Initial native camera</source>
        <translation>Native Startkamera</translation>
    </message>
    <message>
        <source>Left goal</source>
        <translation>Linkes Tor</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right goal</source>
        <translation>Rechtes Tor</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Preview zoom</source>
        <translation>Zoom der Vorschau</translation>
    </message>
    <message>
        <source>Ctrl+wheel over the picture zooms; Ctrl+0 fits it</source>
        <translation>Strg+Mausrad über dem Bild zoomt; Strg+0 passt es ein</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Scene preview area</source>
        <translation>Bereich der Szenenvorschau</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Szenenvorschau</translation>
    </message>
    <message>
        <source>Fit the scene preview</source>
        <translation>Szenenvorschau einpassen</translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first</source>
        <translation>Erst das Paket speichern und ein unabhängiges Profil anlegen</translation>
    </message>
    <message>
        <source>Attach an authored artwork manifest first</source>
        <translation>Erst ein selbst erstelltes Grafik-Manifest anhängen</translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first.</source>
        <translation>Speichern Sie erst das Paket und legen Sie ein unabhängiges Profil an.</translation>
    </message>
    <message>
        <source>This stadium already has artwork. Import an atlas to edit it.</source>
        <translation>Dieses Stadion hat bereits Grafik. Importieren Sie einen Atlas, um sie zu bearbeiten.</translation>
    </message>
    <message>
        <source>Choose your cartridge to initialize template map references.</source>
        <translation>Wählen Sie Ihr Modul, um die Kartenverweise der Vorlage einzurichten.</translation>
    </message>
    <message>
        <source>Choose authored manifest inside the pack folder</source>
        <translation>Selbst erstelltes Manifest im Paketordner wählen</translation>
    </message>
    <message>
        <source>Artwork manifest (*.json)</source>
        <translation>Grafik-Manifest (*.json)</translation>
    </message>
    <message>
        <source>Choose a manifest inside the pack folder: %1 lies outside %2</source>
        <translation>Wählen Sie ein Manifest im Paketordner: %1 liegt außerhalb von %2</translation>
    </message>
    <message>
        <source>Import an 8px tile atlas</source>
        <translation>Einen 8-px-Kachelatlas importieren</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.jpeg *.webp)</source>
        <translation>Bilder (*.png *.bmp *.jpg *.jpeg *.webp)</translation>
    </message>
    <message>
        <source>Enter whole native-pixel coordinates for image placement.</source>
        <translation>Geben Sie für die Bildplatzierung ganze native Pixelkoordinaten ein.</translation>
    </message>
    <message>
        <source>Correct artwork resource errors to preview it</source>
        <translation>Beheben Sie die Fehler der Grafikressourcen, um sie anzuzeigen</translation>
    </message>
    <message>
        <source>slot%1: %2 tiles / %3</source>
        <translation>Slot %1: %2 Kacheln / %3</translation>
    </message>
    <message>
        <source>no tiles written yet</source>
        <translation>noch keine Kacheln geschrieben</translation>
    </message>
    <message>
        <source>Decoded native upload atlas · %1 · %2 local HD tiles</source>
        <translation>Dekodierter nativer Upload-Atlas · %1 · %2 lokale HD-Kacheln</translation>
    </message>
    <message>
        <source>Correct the stadium diagnostics before previewing.</source>
        <translation>Beheben Sie vor der Vorschau die Befunde zum Stadion.</translation>
    </message>
    <message>
        <source>Choose your cartridge to preview template graphics.</source>
        <translation>Wählen Sie Ihr Modul, um die Vorlagengrafik anzuzeigen.</translation>
    </message>
    <message>
        <source>Compiled %1 · %2 · %3×%4 native pixels. Day/fine static backgrounds.</source>
        <translation>Kompiliert: %1 · %2 · %3×%4 native Pixel. Statische Hintergründe für Tag/schönes Wetter.</translation>
    </message>
    <message>
        <source>%1, fitted</source>
        <translation>%1, eingepasst</translation>
    </message>
    <message>
        <source>The compiled %1 scene of %2, %3×%4 native pixels, shown at %5. A click picks the artwork position.</source>
        <translation>Die kompilierte Szene %1 von %2, %3×%4 native Pixel, angezeigt mit %5. Ein Klick wählt die Position der Grafik.</translation>
    </message>
</context>
<context>
    <name>kavra::app::StatusLine</name>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>kavra::app::Studio</name>
    <message>
        <source>Check - %1</source>
        <translation>Prüfung – %1</translation>
    </message>
    <message>
        <source>pack</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>%1 error(s), %2 warning(s).</source>
        <translation>%1 Fehler, %2 Warnung(en).</translation>
    </message>
    <message>
        <source>What a pack can do:

  - replace any of the 36 squads, completely
  - add up to %1 teams, replacing nobody
  - up to %2 stadiums
  - kit colours, name plates and squad photographs

What it cannot:

  - more than 20 players in a squad
  - names longer than %3 characters, or with digits or accents
  - a squad for one of the all-star sides: they pick their players from their group when the match loads
  - striped or hooped shirts - a kit is one colour per part
  - per-player hair colour: the cartridge has no such field
  - the team name in the match HUD, or the flag beside it</source>
        <translation>Was ein Paket kann:

  - jeden der 36 Kader vollständig ersetzen
  - bis zu %1 Teams hinzufügen, ohne eines zu ersetzen
  - bis zu %2 Stadien
  - Trikotfarben, Namensschilder und Mannschaftsfotos

Was es nicht kann:

  - mehr als 20 Spieler in einem Kader
  - Namen mit mehr als %3 Zeichen oder mit Ziffern oder Akzenten
  - einen Kader für eine der Auswahlmannschaften: Sie holen sich ihre Spieler beim Laden des Spiels aus ihrer Gruppe
  - gestreifte oder geringelte Trikots – ein Trikotsatz hat eine Farbe je Teil
  - eine eigene Haarfarbe je Spieler: Das Modul hat kein solches Feld
  - den Teamnamen in der Spielanzeige oder die Flagge daneben</translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation>Mod-Paket (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>These files the pack names were not copied beside %1, so the pack there does not find them (only files inside the pack&apos;s folder come along):</source>
        <translation>Diese Dateien, die das Paket nennt, wurden nicht neben %1 kopiert, das Paket dort findet sie also nicht (nur Dateien im Paketordner kommen mit):</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 is already beside the new file, and it is not the file this pack uses.

Replace it with the pack&apos;s own? No keeps the file that is there.</source>
        <translation>%1 liegt bereits neben der neuen Datei, und es ist nicht die Datei, die dieses Paket verwendet.

Durch die des Pakets ersetzen? Nein behält die vorhandene Datei.</translation>
    </message>
    <message>
        <source>Cannot copy the files the pack names beside the new file:

%1</source>
        <translation>Die Dateien, die das Paket nennt, können nicht neben die neue Datei kopiert werden:

%1</translation>
    </message>
    <message>
        <source>New pack.</source>
        <translation>Neues Paket.</translation>
    </message>
    <message>
        <source>Open a mod pack</source>
        <translation>Mod-Paket öffnen</translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation>Dieses Paket kann nicht gelesen werden:

%1</translation>
    </message>
    <message>
        <source>Opened %1 read-only: another window has it open.</source>
        <translation>%1 schreibgeschützt geöffnet: Ein anderes Fenster hat es geöffnet.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>%1 is open read-only here: save it under another name.</source>
        <translation>%1 ist hier schreibgeschützt geöffnet: Speichern Sie es unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Cannot write it:

%1</source>
        <translation>Es kann nicht geschrieben werden:

%1</translation>
    </message>
    <message>
        <source>Save the pack</source>
        <translation>Paket speichern</translation>
    </message>
    <message>
        <source>Saved %1; 1 file came along</source>
        <translation>%1 gespeichert; 1 Datei kam mit</translation>
    </message>
    <message>
        <source>Saved %1; %2 files came along</source>
        <translation>%1 gespeichert; %2 Dateien kamen mit</translation>
    </message>
    <message>
        <source>; %1 not copied (see the message)</source>
        <translation>; %1 nicht kopiert (siehe Meldung)</translation>
    </message>
    <message>
        <source>Save the changes to this pack first?</source>
        <translation>Die Änderungen an diesem Paket vorher speichern?</translation>
    </message>
    <message>
        <source>Add team %1</source>
        <translation>Team %1 hinzufügen</translation>
    </message>
    <message>
        <source>Add stadium %1</source>
        <translation>Stadion %1 hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate team %1</source>
        <translation>Team %1 duplizieren</translation>
    </message>
    <message>
        <source>Duplicate stadium %1</source>
        <translation>Stadion %1 duplizieren</translation>
    </message>
    <message>
        <source>Remove %1 from the pack?</source>
        <translation>%1 aus dem Paket entfernen?</translation>
    </message>
    <message>
        <source>Delete team %1</source>
        <translation>Team %1 löschen</translation>
    </message>
    <message>
        <source>Deleted team %1</source>
        <translation>Team %1 gelöscht</translation>
    </message>
    <message>
        <source>Delete stadium %1</source>
        <translation>Stadion %1 löschen</translation>
    </message>
    <message>
        <source>Deleted stadium %1</source>
        <translation>Stadion %1 gelöscht</translation>
    </message>
    <message>
        <source>A squad needs at least one player.</source>
        <translation>Ein Kader braucht mindestens einen Spieler.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>Your Goalvane (USA) dump</source>
        <translation>Ihr Dump von Goalvane (USA)</translation>
    </message>
    <message>
        <source>SNES cartridge (*.sfc *.smc)</source>
        <translation>SNES-Modul (*.sfc *.smc)</translation>
    </message>
    <message>
        <source>Cartridge: %1</source>
        <translation>Modul: %1</translation>
    </message>
    <message>
        <source>The cartridge has no team %1.</source>
        <translation>Das Modul hat kein Team %1.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet …</translation>
    </message>
    <message>
        <source>Pack contents</source>
        <translation>Paketinhalt</translation>
    </message>
    <message>
        <source>Editing pane</source>
        <translation>Bearbeitungsbereich</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Unbenanntes Paket</translation>
    </message>
    <message>
        <source>Teams (%1)</source>
        <translation>Teams (%1)</translation>
    </message>
    <message>
        <source>Stadiums (%1)</source>
        <translation>Stadien (%1)</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Correct the invalid stadium values before exporting or testing.</source>
        <translation>Korrigieren Sie die ungültigen Stadionwerte, bevor Sie exportieren oder testen.</translation>
    </message>
    <message>
        <source>Choose parent folder for portable pack</source>
        <translation>Übergeordneten Ordner für das portable Paket wählen</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Portable pack exported: %1</source>
        <translation>Portables Paket exportiert: %1</translation>
    </message>
    <message>
        <source>Stop the current test before launching another.</source>
        <translation>Beenden Sie den laufenden Test, bevor Sie einen weiteren starten.</translation>
    </message>
    <message>
        <source>Choose KAVRA Native executable</source>
        <translation>Programmdatei von KAVRA Native wählen</translation>
    </message>
    <message>
        <source>Choose your cartridge dump</source>
        <translation>Dump Ihres Moduls wählen</translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation>Testvorbereitung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Preparing isolated test…</source>
        <translation>Isolierter Test wird vorbereitet …</translation>
    </message>
    <message>
        <source>Select a stadium to test it in the game.</source>
        <translation>Wählen Sie ein Stadion, um es im Spiel zu testen.</translation>
    </message>
    <message>
        <source>Test runs start %1</source>
        <translation>Testläufe starten %1</translation>
    </message>
</context>
<context>
    <name>kavra::app::StudioRecovery</name>
    <message>
        <source>No recovery copy</source>
        <translation>Keine Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>Recovery copy status</source>
        <translation>Stand der Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>A recovery copy of the unsaved changes is kept again.</source>
        <translation>Von den ungespeicherten Änderungen wird wieder eine Wiederherstellungskopie gehalten.</translation>
    </message>
    <message>
        <source>Cannot keep a recovery copy: </source>
        <translation>Es kann keine Wiederherstellungskopie angelegt werden: </translation>
    </message>
    <message>
        <source>The unsaved changes have no recovery copy: %1
Save the pack to keep them; a copy is tried again at the next change.</source>
        <translation>Für die ungespeicherten Änderungen gibt es keine Wiederherstellungskopie: %1
Speichern Sie das Paket, um sie zu behalten; bei der nächsten Änderung wird erneut eine Kopie versucht.</translation>
    </message>
    <message>
        <source>Cannot look for recovery copies: </source>
        <translation>Nach Wiederherstellungskopien kann nicht gesucht werden: </translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:</source>
        <translation>Eine Wiederherstellungskopie kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>%1 recovery copies cannot be read:</source>
        <translation>%1 Wiederherstellungskopien können nicht gelesen werden:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Remove it? No keeps it where it is until next time.</source>
        <translation>Entfernen? „Nein“ lässt sie bis zum nächsten Mal, wo sie ist.</translation>
    </message>
    <message>
        <source>Remove them? No keeps them where they are until next time.</source>
        <translation>Entfernen? „Nein“ lässt sie bis zum nächsten Mal, wo sie sind.</translation>
    </message>
    <message>
        <source>Removed the damaged recovery copies.</source>
        <translation>Die beschädigten Wiederherstellungskopien wurden entfernt.</translation>
    </message>
    <message>
        <source>Cannot remove %1 of the damaged recovery copies.</source>
        <translation>%1 der beschädigten Wiederherstellungskopien können nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Recover unsaved changes from %1?</source>
        <translation>Ungespeicherte Änderungen aus %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was never saved.</source>
        <translation>Das Paket „%1“ wurde nie gespeichert.</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Unbenanntes Paket</translation>
    </message>
    <message>
        <source>The pack file cannot be read; this copy may be its only good version. Recovering it lets you save it over the file.</source>
        <translation>Die Paketdatei kann nicht gelesen werden; diese Kopie ist womöglich ihre einzige gute Fassung. Wenn Sie sie wiederherstellen, können Sie sie über die Datei speichern.</translation>
    </message>
    <message>
        <source>The file on disk has changed since this copy was made.</source>
        <translation>Die Datei auf dem Datenträger wurde geändert, seit diese Kopie entstand.</translation>
    </message>
    <message>
        <source>%1 more recovery copies are kept for later.</source>
        <translation>%1 weitere Wiederherstellungskopien werden für später aufbewahrt.</translation>
    </message>
    <message>
        <source>Cannot remove the recovery copy </source>
        <translation>Die Wiederherstellungskopie kann nicht entfernt werden: </translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>The recovery copy held no unsaved changes.</source>
        <translation>Die Wiederherstellungskopie enthielt keine ungespeicherten Änderungen.</translation>
    </message>
    <message>
        <source>Recovered unsaved changes from %1%2.</source>
        <translation>Ungespeicherte Änderungen aus %1 wiederhergestellt%2.</translation>
    </message>
    <message>
        <source>; the file on disk is unchanged until you save</source>
        <translation>; die Datei auf dem Datenträger bleibt bis zum Speichern unverändert</translation>
    </message>
</context>
<context>
    <name>kavra::app::TestRunController</name>
    <message>
        <source> · Log: %1</source>
        <translation> · Protokoll: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Cannot start a thread for the test preparation</source>
        <translation>Für die Testvorbereitung kann kein Thread gestartet werden</translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation>Testvorbereitung fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>kavra::app::TileCanvas</name>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>The pitch tiles of the dump, sixteen to a row. Click a tile or move with the arrow keys to select it; replaced tiles are outlined in green.</source>
        <translation>Die Spielfeldkacheln des Dumps, sechzehn pro Reihe. Klicken Sie auf eine Kachel oder wählen Sie sie mit den Pfeiltasten; ersetzte Kacheln sind grün umrandet.</translation>
    </message>
    <message>
        <source>grass %1%</source>
        <translation>Rasen %1 %</translation>
    </message>
    <message>
        <source>%1, replaced by the pack</source>
        <translation>%1, vom Paket ersetzt</translation>
    </message>
</context>
<context>
    <name>kavra::app::TileDialog</name>
    <message>
        <source>Run the game with --dump-tiles &lt;folder&gt; to collect the tiles of whatever it drew, then replace the ones you want. A replacement can be any size the game will take: square, a multiple of 8, up to 512. Four times is the usual choice.</source>
        <translation>Starten Sie das Spiel mit --dump-tiles &lt;Ordner&gt;, um die Kacheln von allem zu sammeln, was es gezeichnet hat, und ersetzen Sie dann die gewünschten. Ein Ersatz kann jede Größe haben, die das Spiel annimmt: quadratisch, ein Vielfaches von 8, bis 512. Üblich ist das Vierfache.</translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation>Spielfeldkacheln</translation>
    </message>
    <message>
        <source>Open tile dump...</source>
        <translation>Kachel-Dump öffnen …</translation>
    </message>
    <message>
        <source>Pack folder...</source>
        <translation>Paketordner …</translation>
    </message>
    <message>
        <source>Pitch tiles only</source>
        <translation>Nur Spielfeldkacheln</translation>
    </message>
    <message>
        <source>Enlarge 4x into pack</source>
        <translation>Ins Paket vergrößern (4×)</translation>
    </message>
    <message>
        <source>Replace with image...</source>
        <translation>Durch Bild ersetzen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>no dump</source>
        <translation>kein Dump</translation>
    </message>
    <message>
        <source>no pack</source>
        <translation>kein Paket</translation>
    </message>
    <message>
        <source>The --dump-tiles folder</source>
        <translation>Der Ordner von --dump-tiles</translation>
    </message>
    <message>
        <source>No tiles in that folder.</source>
        <translation>In diesem Ordner sind keine Kacheln.</translation>
    </message>
    <message>
        <source>Where the pack goes - a folder under mods/</source>
        <translation>Wohin das Paket kommt – ein Ordner unter mods/</translation>
    </message>
    <message>
        <source>Pick a tile first.</source>
        <translation>Wählen Sie zuerst eine Kachel.</translation>
    </message>
    <message>
        <source>The picture to use</source>
        <translation>Das zu verwendende Bild</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.gif *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.bmp *.gif *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tile %1 replaced.</source>
        <translation>Kachel %1 ersetzt.</translation>
    </message>
    <message>
        <source>Tile %1 enlarged into the pack.</source>
        <translation>Kachel %1 vergrößert ins Paket übernommen.</translation>
    </message>
</context>
<context>
    <name>kavra::app::TreeFilter</name>
    <message>
        <source>Filter the tree</source>
        <translation>Baum filtern</translation>
    </message>
    <message>
        <source>Filter (Ctrl+K to go to an item)</source>
        <translation>Filter (Strg+K: zu einem Eintrag)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
</context>
<context>
    <name>kavra::app::WholeSpinBox</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>The pack holds %1.</source>
        <translation>Im Paket steht %1.</translation>
    </message>
</context>
</TS>
