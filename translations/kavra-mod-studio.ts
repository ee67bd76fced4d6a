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
    <name>kavra::app::CommandSearch</name>
    <message>
        <source>Nothing to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a team or a stadium first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a stadium first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct the stadium&apos;s errors first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an independent profile first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::Commands</name>
    <message>
        <source>Select a stadium first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import from cartridge...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from cartridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from another &amp;pack...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch &amp;tiles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export portable pack...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export portable pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;team (new, nothing replaced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add team (re&amp;place an existing one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;stadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add stadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dup&amp;licate selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the &amp;cartridge can and cannot do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find a command...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test in game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test in game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create editable &amp;artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create editable artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recompile &amp;pitch maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recompile pitch maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach artwork &amp;manifest…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach artwork manifest…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import tile atlas…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import tile atlas…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;view compiled stadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview compiled stadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the &amp;game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::DiskWatch</name>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window (process %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two windows saving one file overwrite each other&apos;s changes. Open it here read-only (Save then asks for another name), or switch to the window that has it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked the window that has %1 to come forward (if hidden, see the task bar).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach the window that has %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another KAVRA Mod Studio window asked for %1: it is open here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is back on disk as this window last saw it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is gone from disk; the pack stays open, unsaved. Save writes it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed on disk, and this window has unsaved changes too.

Reload it from disk (this window&apos;s changes are kept in the recovery folder and Undo brings them back), keep this window&apos;s version (Save then asks before it overwrites the file), or save this window&apos;s version under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload from disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this version &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloaded %1; your changes are in the recovery folder and in Undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept this version of %1; Save asks before overwriting the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed on disk but cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk, and nothing here was unsaved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed on disk since this window read it. Saving now overwrites those changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds comments. The game&apos;s pack format has none, so saving drops them from the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a &amp;copy...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::EntryClipboard</name>
    <message>
        <source>The pack has no free added team slot. Which team is %1 to replace?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium to copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no team, player or stadium.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the squad slot the player is to take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste team %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste stadium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasted %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from another pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadium: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That pack has no teams or stadiums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which teams and stadiums of %1 are to join this pack?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries from %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>These could not be brought in:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the &amp;example pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About KAVRA Mod Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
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
        <source>Older steps dropped</source>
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
    <message numerus="yes">
        <source>%n older step(s) were dropped to keep the history within its memory budget.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavra::app::ImportDialog</name>
    <message>
        <source>Import from cartridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticking a team brings its twenty players across with their positions, appearance and ratings, plus its shape and its colours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 x %3 yards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 team(s) and %2 stadium(s).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::LiveCheck</name>
    <message>
        <source>Below: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the check window</source>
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
        <source>No matches</source>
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
</context>
<context>
    <name>kavra::app::ManualWindow</name>
    <message>
        <source>The manual is not installed: there is none in %1.</source>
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
    <name>kavra::app::PaneTexts</name>
    <message>
        <source>Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1 › %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What that dialog was for is gone from the pack; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the Mods page shows, and what the saved list remembers. Changing the name loses the tick next to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadium slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cartridge ships 8. Raise this and its tables are relocated so more will fit - up to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stadium_count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 leaves the cartridge&apos;s eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the seventh group even if this pack adds no teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This pack adds %1 team(s) and replaces %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pack can replace any of the 36 squads, and add up to %1 more. An added team takes one of the seventh group&apos;s cells and nothing is replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace an existing team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace any of the eight, or raise stadium_count on the Pack page and add more. A ground you name gets a plate the game draws for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a stadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the goalkeeper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reserve keeper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of the starting eleven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a substitute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goalkeeping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stored as %1   (%2-%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not written to the cartridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, stored as %3 (%4–%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, not written to the cartridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in the squad decides who this is: slot %1 is %2. The shirt number is only a label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters, letters and spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shirt number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One byte, and it is not what its name says. The top half picks the palette the sprite is drawn with - dark hair or fair, and nothing else the strip survives. The bottom half changes nothing in a match, though the cartridge varies it from 0 to 13. Measured by setting it and looking; the pictures are that player with that value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player&apos;s sprite with appearance %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hair colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 dark, 1 fair; 2 and 3 break the sprite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept so a squad round-trips; nothing reads it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rating is 0-99 in the pack and four bits in the cartridge, and only 2-9 of those are used. The pale band behind each bar is the range that stores as the same value - two players inside one band play identically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadium - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces %1 (%2 x %3 yards).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An added slot. Raise stadium_count on the Pack page to at least %1 or this ground is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what the pre-match screen prints (%1 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display yards shown on the game screens. Use the independent geometry controls below to change the playable pitch in engine units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch drawn %1 yards long and %2 wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2 yards; 0 keeps the cartridge&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadium pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an all-star side: it picks its players from its group when the match loads, so a squad here is refused. Use &apos;Add as a new team&apos; instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This team shares its strip with others, so recolouring it recolours them too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shirt colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shirt colour sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the shirt colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorts colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorts colour sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the shorts colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks colour sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the socks colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows white: the field holds no colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies outside the pack&apos;s folder, where the game cannot load it. Copy it into the pack&apos;s folder as %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack&apos;s folder already holds another %1; rename the picture and choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squad photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A 32-bit .bmp beside the pack. Any size; it is sampled into the 96x72 the frame leaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team photograph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none - the cartridge&apos;s own photograph stands)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not found beside the pack yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 x %3) as the game will show it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add as a new team - replaces nobody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load this team from the cartridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1 from the cartridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded this team from the cartridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the log and this editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1 max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formation picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 formation playing %2 on the pitch of %3, one number per player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   printed on screen as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shifts every line by six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preview pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One colour per part - the cartridge derives the other two shades. It cannot draw stripes or hoops; those are in the sprite graphics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A player in shirt %1, shorts %2 and socks %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shirt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kit_record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 uses the measured table; only needed for a team it does not cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beyond the squad&apos;s columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the slot is the row&apos;s place in the squad; it cannot be typed over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: GK, DF, MF or FW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This squad has no player in slot %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Click to sort this view by it: sorting changes only the view, the slot decides who plays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beyond the squad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this squad has no player in slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cell could take what was given:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cannot take what was given:

%1

Set the other cells?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %1 of %n players of %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %n cells of the squad of %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cells of the squad of %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is no table to paste:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Paste %n cells into the squad of %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays, so sorting changes only this view. Type to replace a cell, F2 to edit it, Enter or Tab to move on, Delete to clear it to a new player&apos;s value; several cells take one value at once. Ctrl+C and Ctrl+V copy and paste with spreadsheets; double-click a row to open its player; Ctrl+Tab leaves the table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::Panes</name>
    <message>
        <source>Pitch size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::QtDialogs</name>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::RecentAndDrop</name>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::ReportWindow</name>
    <message>
        <source>Check findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack as it was when checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the pack again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the pack as it is now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks good. Nothing here will be silently dropped when the game loads it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumCanvas</name>
    <message>
        <source>Length handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right goal line. Left and Right change the length by 32 units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lower touchline. Up and Down change the width by 32 units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playable pitch with its camera window. Drag the yellow handles, or press Left and Right to change the length and Up and Down to change the width by 32 units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length %1 · the only length this layout takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width %1 · the only width this layout takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length %1 · %2 to %3 in steps of 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width %1 · %2 to %3 in steps of 32</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumWorkspace</name>
    <message>
        <source>Length units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left shear anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max x cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right shear anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create independent profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry overlay · drag an edge · 32 engine units per step · dashed box: initial native camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No compiled scene shown yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview needs updating after edits. Private day/fine backgrounds; test animations in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry values validated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses the original gameplay layout. Display yards are separate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artwork: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>template graphics with compiled pitch markings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This stadium already has a profile. Reset geometry preserves its artwork.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place imported image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer of the placed image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload atlas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoded tiles the artwork uploads into the cartridge&apos;s slots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole stadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial native camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+wheel over the picture zooms; Ctrl+0 fits it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene preview area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the scene preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach an authored artwork manifest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This stadium already has artwork. Import an atlas to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your cartridge to initialize template map references.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose authored manifest inside the pack folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artwork manifest (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a manifest inside the pack folder: %1 lies outside %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import an 8px tile atlas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.jpeg *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter whole native-pixel coordinates for image placement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct artwork resource errors to preview it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot%1: %2 tiles / %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tiles written yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoded native upload atlas · %1 · %2 local HD tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct the stadium diagnostics before previewing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your cartridge to preview template graphics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled %1 · %2 · %3×%4 native pixels. Day/fine static backgrounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compiled %1 scene of %2, %3×%4 native pixels, shown at %5. A click picks the artwork position.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::StatusLine</name>
    <message>
        <source>Ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::Studio</name>
    <message>
        <source>Check - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 error(s), %2 warning(s).</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files the pack names were not copied beside %1, so the pack there does not find them (only files inside the pack&apos;s folder come along):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already beside the new file, and it is not the file this pack uses.

Replace it with the pack&apos;s own? No keeps the file that is there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy the files the pack names beside the new file:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a mod pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1 read-only: another window has it open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open read-only here: save it under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write it:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1; 1 file came along</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1; %2 files came along</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 not copied (see the message)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to this pack first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add team %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add stadium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate team %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate stadium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 from the pack?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete team %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted team %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete stadium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted stadium %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A squad needs at least one player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Goalvane (USA) dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNES cartridge (*.sfc *.smc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartridge: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cartridge has no team %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadiums (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct the invalid stadium values before exporting or testing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose parent folder for portable pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable pack exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the current test before launching another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose KAVRA Native executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your cartridge dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing isolated test…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a stadium to test it in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test runs start %1</source>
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
        <source>A recovery copy of the unsaved changes is kept again.</source>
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
        <source>Recover unsaved changes</source>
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
    <name>kavra::app::TestRunController</name>
    <message>
        <source> · Log: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start a thread for the test preparation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::TileCanvas</name>
    <message>
        <source>Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch tiles of the dump, sixteen to a row. Click a tile or move with the arrow keys to select it; replaced tiles are outlined in green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grass %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, replaced by the pack</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::TileDialog</name>
    <message>
        <source>Run the game with --dump-tiles &lt;folder&gt; to collect the tiles of whatever it drew, then replace the ones you want. A replacement can be any size the game will take: square, a multiple of 8, up to 512. Four times is the usual choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open tile dump...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch tiles only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge 4x into pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The --dump-tiles folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tiles in that folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the pack goes - a folder under mods/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a tile first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.gif *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile %1 replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile %1 enlarged into the pack.</source>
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
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kavra::app::WholeSpinBox</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pack holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
