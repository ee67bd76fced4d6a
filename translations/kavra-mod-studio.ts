<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>kavra::app::AboutBox</name>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A desktop editor for the mod packs of KAVRA Native: teams, squads and grounds, checked as the game reads them, with stadium artwork compiled into the game&apos;s native formats and previewed pixel-exactly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the About box</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::HelpMenu</name>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the example pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About KAVRA Mod Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::HistoryView</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack as opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  — saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack is here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to undo or redo to here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::Locator</name>
    <message>
        <source>Locator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, id (t12, s9), team and shirt number, or ! for the findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::ManualWindow</name>
    <message>
        <source>The manual is not installed: there is no README beside the data folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the manual:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The example pack is not installed: %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::StudioRecovery</name>
    <message>
        <source>No recovery copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery copy status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep a recovery copy: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsaved changes have no recovery copy: %1
Save the pack to keep them; a copy is tried again at the next change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot look for recovery copies: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recovery copies cannot be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove it? No keeps it where it is until next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove them? No keeps them where they are until next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed the damaged recovery copies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove %1 of the damaged recovery copies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover unsaved changes from %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was never saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack file cannot be read; this copy may be its only good version. Recovering it lets you save it over the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file on disk has changed since this copy was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more recovery copies are kept for later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the recovery copy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy held no unsaved changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovered unsaved changes from %1%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the file on disk is unchanged until you save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::TreeFilter</name>
    <message>
        <source>Filter the tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter (Ctrl+K to go to an item)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
