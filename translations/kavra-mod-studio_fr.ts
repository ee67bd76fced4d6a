<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>kavra::app::AboutBox</name>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Icon of %1</source>
        <translation>Icône de %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Name and version</source>
        <translation>Nom et version</translation>
    </message>
    <message>
        <source>A desktop editor for the mod packs of KAVRA Native: teams, squads and grounds, checked as the game reads them, with stadium artwork compiled into the game&apos;s native formats and previewed pixel-exactly.</source>
        <translation>Un éditeur de bureau pour les packs de mods de KAVRA Native : équipes, effectifs et stades, vérifiés tels que le jeu les lit, avec des graphismes de stade compilés dans les formats natifs du jeu et un aperçu exact au pixel près.</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>Ce que c&apos;est</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Logiciel libre sous la Licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Close the About box</source>
        <translation>Fermer la fenêtre À propos</translation>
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
        <translation>usage : kavra-mod-studio [PACK]
        kavra-mod-studio --selftest [RAPPORT [PACK [DUMP]]]
        kavra-mod-studio --help | --version

Modifier, vérifier et exporter des packs de mods pour KAVRA Native : équipes,
effectifs et stades, et graphismes de stade compilés dans les formats natifs
du jeu.

  PACK        le fichier de pack à ouvrir (JSON ; les commentaires sont admis)

options :
  --selftest  vérifier cette compilation sans utilisateur et sans fenêtre :
              chaque panneau de PACK, l&apos;instantané des connaissances, les
              images, la fenêtre des tuiles et le vérificateur ; avec un DUMP
              de la cartouche, aussi le flux des stades ; le rapport va dans
              RAPPORT (par défaut selftest.txt), le code de sortie vaut 0
              quand tout a réussi
  -h, --help  afficher ce message d&apos;aide et quitter
  --version   afficher le numéro de version et la licence du programme et
              quitter
</translation>
    </message>
</context>
<context>
    <name>kavra::app::CommandSearch</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>Select a team or a stadium first</source>
        <translation>Sélectionnez d&apos;abord une équipe ou un stade</translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium first</source>
        <translation>Sélectionnez d&apos;abord une équipe, un joueur ou un stade</translation>
    </message>
    <message>
        <source>Select a stadium first</source>
        <translation>Sélectionnez d&apos;abord un stade</translation>
    </message>
    <message>
        <source>Correct the stadium&apos;s errors first</source>
        <translation>Corrigez d&apos;abord les erreurs du stade</translation>
    </message>
    <message>
        <source>Create an independent profile first</source>
        <translation>Créez d&apos;abord un profil indépendant</translation>
    </message>
    <message>
        <source>No test is running</source>
        <translation>Aucun essai en cours</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>Indisponible pour le moment</translation>
    </message>
</context>
<context>
    <name>kavra::app::Commands</name>
    <message>
        <source>Select a stadium first</source>
        <translation>Sélectionnez d&apos;abord un stade</translation>
    </message>
    <message>
        <source>&amp;New pack</source>
        <translation>&amp;Nouveau pack</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Import from cartridge...</source>
        <translation>&amp;Importer depuis la cartouche…</translation>
    </message>
    <message>
        <source>Import from cartridge</source>
        <translation>Importer de la cartouche</translation>
    </message>
    <message>
        <source>Import from another &amp;pack...</source>
        <translation>Importer depuis un autre &amp;pack…</translation>
    </message>
    <message>
        <source>Pitch &amp;tiles...</source>
        <translation>&amp;Tuiles du terrain…</translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation>Tuiles du terrain</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export portable pack...</source>
        <translation>E&amp;xporter un pack portable…</translation>
    </message>
    <message>
        <source>Export portable pack</source>
        <translation>Exporter un pack portable</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Add &amp;team (new, nothing replaced)</source>
        <translation>Ajouter une é&amp;quipe (nouvelle, sans remplacement)</translation>
    </message>
    <message>
        <source>Add team</source>
        <translation>Nouvelle équipe</translation>
    </message>
    <message>
        <source>Add team (re&amp;place an existing one)</source>
        <translation>Ajouter une équipe (rem&amp;placer une existante)</translation>
    </message>
    <message>
        <source>Add &amp;stadium</source>
        <translation>Ajouter un s&amp;tade</translation>
    </message>
    <message>
        <source>Add stadium</source>
        <translation>Nouveau stade</translation>
    </message>
    <message>
        <source>Dup&amp;licate selection</source>
        <translation>&amp;Dupliquer la sélection</translation>
    </message>
    <message>
        <source>&amp;Delete selection</source>
        <translation>&amp;Supprimer la sélection</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Check pack</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>What the &amp;cartridge can and cannot do</source>
        <translation>Ce que la &amp;cartouche peut faire ou non</translation>
    </message>
    <message>
        <source>&amp;Go to item...</source>
        <translation>&amp;Aller à l&apos;élément…</translation>
    </message>
    <message>
        <source>&amp;Find a command...</source>
        <translation>&amp;Rechercher une commande…</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Next area</source>
        <translation>Zone &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous area</source>
        <translation>Zone &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Test in game</source>
        <translation>&amp;Tester dans le jeu</translation>
    </message>
    <message>
        <source>Test in game</source>
        <translation>Tester dans le jeu</translation>
    </message>
    <message>
        <source>&amp;Stop test</source>
        <translation>A&amp;rrêter l&apos;essai</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Arrêter l&apos;essai</translation>
    </message>
    <message>
        <source>Create editable &amp;artwork</source>
        <translation>Créer des &amp;graphismes modifiables</translation>
    </message>
    <message>
        <source>Create editable artwork</source>
        <translation>Créer des graphismes modifiables</translation>
    </message>
    <message>
        <source>Recompile &amp;pitch maps</source>
        <translation>Recompiler les &amp;cartes du terrain</translation>
    </message>
    <message>
        <source>Recompile pitch maps</source>
        <translation>Recompiler les cartes du terrain</translation>
    </message>
    <message>
        <source>Attach artwork &amp;manifest…</source>
        <translation>Joindre un &amp;manifeste de graphismes…</translation>
    </message>
    <message>
        <source>Attach artwork manifest…</source>
        <translation>Joindre un manifeste de graphismes…</translation>
    </message>
    <message>
        <source>&amp;Import tile atlas…</source>
        <translation>&amp;Importer un atlas de tuiles…</translation>
    </message>
    <message>
        <source>Import tile atlas…</source>
        <translation>Importer un atlas de tuiles…</translation>
    </message>
    <message>
        <source>Pre&amp;view compiled stadium</source>
        <translation>A&amp;perçu du stade compilé</translation>
    </message>
    <message>
        <source>Preview compiled stadium</source>
        <translation>Aperçu du stade compilé</translation>
    </message>
    <message>
        <source>Choose the &amp;game...</source>
        <translation>Choisir le &amp;jeu…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Stadium</source>
        <translation>&amp;Stade</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Essais</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>kavra::app::DiskWatch</name>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window (process %2).</source>
        <translation>%1 est ouvert dans une autre fenêtre de KAVRA Mod Studio (processus %2).</translation>
    </message>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window.</source>
        <translation>%1 est ouvert dans une autre fenêtre de KAVRA Mod Studio.</translation>
    </message>
    <message>
        <source>Two windows saving one file overwrite each other&apos;s changes. Open it here read-only (Save then asks for another name), or switch to the window that has it?</source>
        <translation>Deux fenêtres qui enregistrent le même fichier écrasent les modifications l&apos;une de l&apos;autre. L&apos;ouvrir ici en lecture seule (Enregistrer demandera alors un autre nom), ou passer à la fenêtre qui l&apos;a ouvert ?</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation>Ouvrir en &amp;lecture seule</translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation>&amp;Passer à cette fenêtre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Asked the window that has %1 to come forward (if hidden, see the task bar).</source>
        <translation>La fenêtre qui a %1 a été priée de passer au premier plan (si elle est masquée, voyez la barre des tâches).</translation>
    </message>
    <message>
        <source>Cannot reach the window that has %1: %2</source>
        <translation>Impossible de joindre la fenêtre qui a %1 : %2</translation>
    </message>
    <message>
        <source>Another KAVRA Mod Studio window asked for %1: it is open here.</source>
        <translation>Une autre fenêtre de KAVRA Mod Studio a demandé %1 : il est ouvert ici.</translation>
    </message>
    <message>
        <source>%1 is back on disk as this window last saw it.</source>
        <translation>%1 est de retour sur le disque tel que cette fenêtre l&apos;a vu en dernier.</translation>
    </message>
    <message>
        <source>%1 is gone from disk; the pack stays open, unsaved. Save writes it again.</source>
        <translation>%1 a disparu du disque ; le pack reste ouvert, non enregistré. Enregistrer l&apos;écrit à nouveau.</translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk.</source>
        <translation>%1 rechargé : il a changé sur le disque.</translation>
    </message>
    <message>
        <source>%1 has changed on disk, and this window has unsaved changes too.

Reload it from disk (this window&apos;s changes are kept in the recovery folder and Undo brings them back), keep this window&apos;s version (Save then asks before it overwrites the file), or save this window&apos;s version under another name?</source>
        <translation>%1 a changé sur le disque, et cette fenêtre a aussi des modifications non enregistrées.

Le recharger depuis le disque (les modifications de cette fenêtre sont gardées dans le dossier de récupération et Annuler les ramène), garder la version de cette fenêtre (Enregistrer demandera avant d&apos;écraser le fichier), ou enregistrer la version de cette fenêtre sous un autre nom ?</translation>
    </message>
    <message>
        <source>&amp;Reload from disk</source>
        <translation>&amp;Recharger depuis le disque</translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation>&amp;Garder cette version</translation>
    </message>
    <message>
        <source>Save this version &amp;as...</source>
        <translation>Enregistrer cette version &amp;sous…</translation>
    </message>
    <message>
        <source>Reloaded %1; your changes are in the recovery folder and in Undo.</source>
        <translation>%1 rechargé ; vos modifications sont dans le dossier de récupération et dans Annuler.</translation>
    </message>
    <message>
        <source>Kept this version of %1; Save asks before overwriting the file.</source>
        <translation>Cette version de %1 est gardée ; Enregistrer demandera avant d&apos;écraser le fichier.</translation>
    </message>
    <message>
        <source>%1 changed on disk but cannot be read: %2</source>
        <translation>%1 a changé sur le disque mais ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk, and nothing here was unsaved.</source>
        <translation>%1 rechargé : il a changé sur le disque, et rien n&apos;était non enregistré ici.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since this window read it. Saving now overwrites those changes.</source>
        <translation>%1 a changé sur le disque depuis que cette fenêtre l&apos;a lu. Enregistrer maintenant écrase ces modifications.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>%1 holds comments. The game&apos;s pack format has none, so saving drops them from the file.</source>
        <translation>%1 contient des commentaires. Le format de pack du jeu n&apos;en a pas, donc l&apos;enregistrement les retire du fichier.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save a &amp;copy...</source>
        <translation>Enregistrer une &amp;copie…</translation>
    </message>
</context>
<context>
    <name>kavra::app::EntryClipboard</name>
    <message>
        <source>The pack has no free added team slot. Which team is %1 to replace?</source>
        <translation>Le pack n&apos;a plus de place libre pour une équipe ajoutée. Quelle équipe %1 doit-il remplacer ?</translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium to copy.</source>
        <translation>Sélectionnez une équipe, un joueur ou un stade à copier.</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <translation>Copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The clipboard holds no team, player or stadium.</source>
        <translation>Le presse-papiers ne contient ni équipe, ni joueur, ni stade.</translation>
    </message>
    <message>
        <source>Select the squad slot the player is to take.</source>
        <translation>Sélectionnez la place de l&apos;effectif que le joueur doit prendre.</translation>
    </message>
    <message>
        <source>Paste player %1</source>
        <translation>Coller le joueur %1</translation>
    </message>
    <message>
        <source>Paste team %1</source>
        <translation>Coller l&apos;équipe %1</translation>
    </message>
    <message>
        <source>Paste stadium %1</source>
        <translation>Coller le stade %1</translation>
    </message>
    <message>
        <source>Pasted %1.</source>
        <translation>%1 collé.</translation>
    </message>
    <message>
        <source>Import from another pack</source>
        <translation>Importer depuis un autre pack</translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation>Pack de mod (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation>Impossible de lire ce pack :

%1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Équipe : %1</translation>
    </message>
    <message>
        <source>Stadium: %1</source>
        <translation>Stade : %1</translation>
    </message>
    <message>
        <source>That pack has no teams or stadiums.</source>
        <translation>Ce pack n&apos;a ni équipes ni stades.</translation>
    </message>
    <message>
        <source>Which teams and stadiums of %1 are to join this pack?</source>
        <translation>Quelles équipes et quels stades de %1 doivent rejoindre ce pack ?</translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries from %1</source>
        <translation>
            <numerusform>Importer %n élément depuis %1</numerusform>
            <numerusform>Importer %n éléments depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <source>These could not be brought in:

%1</source>
        <translation>Ceux-ci n&apos;ont pas pu être importés :

%1</translation>
    </message>
</context>
<context>
    <name>kavra::app::HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Open the &amp;example pack</source>
        <translation>Ouvrir le pack d&apos;&amp;exemple</translation>
    </message>
    <message>
        <source>&amp;About KAVRA Mod Studio</source>
        <translation>À &amp;propos de KAVRA Mod Studio</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
</context>
<context>
    <name>kavra::app::HistoryView</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Étapes de modification</translation>
    </message>
    <message>
        <source>Older steps dropped</source>
        <translation>Étapes plus anciennes abandonnées</translation>
    </message>
    <message>
        <source>Pack as opened</source>
        <translation>Pack à l&apos;ouverture</translation>
    </message>
    <message>
        <source>  — saved</source>
        <translation>  — enregistré</translation>
    </message>
    <message>
        <source>The pack is here</source>
        <translation>État actuel du pack</translation>
    </message>
    <message>
        <source>Click to undo or redo to here</source>
        <translation>Cliquer pour annuler ou rétablir jusqu&apos;ici</translation>
    </message>
    <message numerus="yes">
        <source>%n older step(s) were dropped to keep the history within its memory budget.</source>
        <translation>
            <numerusform>%n étape plus ancienne a été abandonnée pour garder l&apos;historique dans son budget de mémoire.</numerusform>
            <numerusform>%n étapes plus anciennes ont été abandonnées pour garder l&apos;historique dans son budget de mémoire.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavra::app::ImportDialog</name>
    <message>
        <source>Import from cartridge</source>
        <translation>Importer de la cartouche</translation>
    </message>
    <message>
        <source>Ticking a team brings its twenty players across with their positions, appearance and ratings, plus its shape and its colours.</source>
        <translation>Cocher une équipe importe ses vingt joueurs avec leurs postes, leur apparence et leurs notes, ainsi que son dispositif et ses couleurs.</translation>
    </message>
    <message>
        <source>%1 %2 x %3 yards</source>
        <translation>%1 %2 × %3 yards</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Stades</translation>
    </message>
    <message>
        <source>Select all teams</source>
        <translation>Sélectionner toutes les équipes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Imported %1 team(s) and %2 stadium(s).</source>
        <translation>%1 équipe(s) et %2 stade(s) importés.</translation>
    </message>
</context>
<context>
    <name>kavra::app::LiveCheck</name>
    <message>
        <source>Below: %1.</source>
        <translation>En dessous : %1.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Open the check window</source>
        <translation>Ouvrir la fenêtre de vérification</translation>
    </message>
</context>
<context>
    <name>kavra::app::Locator</name>
    <message>
        <source>Locator</source>
        <translation>Localisateur</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Go to item</source>
        <translation>Aller à l&apos;élément</translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation>Rechercher une commande</translation>
    </message>
    <message>
        <source>Name, id (t12, s9), team and shirt number, or ! for the findings</source>
        <translation>Nom, identifiant (t12, s9), équipe et numéro de maillot, ou ! pour les constats</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Stades</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
</context>
<context>
    <name>kavra::app::ManualWindow</name>
    <message>
        <source>The manual is not installed: there is none in %1.</source>
        <translation>Le manuel n&apos;est pas installé : il n&apos;y en a aucun dans %1.</translation>
    </message>
    <message>
        <source>Cannot read the manual:

%1</source>
        <translation>Impossible de lire le manuel :

%1</translation>
    </message>
    <message>
        <source>The example pack is not installed: %1 is missing.</source>
        <translation>Le pack d&apos;exemple n&apos;est pas installé : %1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 manual</source>
        <translation>Manuel de %1</translation>
    </message>
    <message>
        <source>Manual text</source>
        <translation>Texte du manuel</translation>
    </message>
    <message>
        <source>Close the manual</source>
        <translation>Fermer le manuel</translation>
    </message>
</context>
<context>
    <name>kavra::app::PaneTexts</name>
    <message>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Edit %1 › %2</source>
        <translation>Modifier %1 › %2</translation>
    </message>
    <message>
        <source>What that dialog was for is gone from the pack; nothing was changed.</source>
        <translation>Ce à quoi servait cette boîte de dialogue n&apos;est plus dans le pack ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>What the Mods page shows, and what the saved list remembers. Changing the name loses the tick next to it.</source>
        <translation>Ce qu&apos;affiche la page Mods et ce que retient la liste enregistrée. Changer le nom fait perdre la coche qui se trouve à côté.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Pack sans titre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Stadium slots</source>
        <translation>Emplacements de stade</translation>
    </message>
    <message>
        <source>The cartridge ships 8. Raise this and its tables are relocated so more will fit - up to %1.</source>
        <translation>La cartouche en contient 8. Augmentez cette valeur et ses tables sont déplacées pour en accueillir davantage, jusqu&apos;à %1.</translation>
    </message>
    <message>
        <source>stadium_count</source>
        <translation>stadium_count</translation>
    </message>
    <message>
        <source>0 leaves the cartridge&apos;s eight</source>
        <translation>0 garde les huit de la cartouche</translation>
    </message>
    <message>
        <source>Show the seventh group even if this pack adds no teams</source>
        <translation>Afficher le septième groupe même si ce pack n&apos;ajoute aucune équipe</translation>
    </message>
    <message>
        <source>This pack adds %1 team(s) and replaces %2.</source>
        <translation>Ce pack ajoute %1 équipe(s) et en remplace %2.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>A pack can replace any of the 36 squads, and add up to %1 more. An added team takes one of the seventh group&apos;s cells and nothing is replaced.</source>
        <translation>Un pack peut remplacer n&apos;importe lequel des 36 effectifs et en ajouter jusqu&apos;à %1 de plus. Une équipe ajoutée occupe l&apos;une des cases du septième groupe et ne remplace personne.</translation>
    </message>
    <message>
        <source>Add a new team</source>
        <translation>Ajouter une nouvelle équipe</translation>
    </message>
    <message>
        <source>Replace an existing team</source>
        <translation>Remplacer une équipe existante</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Stades</translation>
    </message>
    <message>
        <source>Replace any of the eight, or raise stadium_count on the Pack page and add more. A ground you name gets a plate the game draws for it.</source>
        <translation>Remplacez n&apos;importe lequel des huit, ou augmentez stadium_count sur la page Pack et ajoutez-en d&apos;autres. Un stade qui porte un nom reçoit une plaque que le jeu dessine pour lui.</translation>
    </message>
    <message>
        <source>Add a stadium</source>
        <translation>Ajouter un stade</translation>
    </message>
    <message>
        <source>the goalkeeper</source>
        <translation>le gardien</translation>
    </message>
    <message>
        <source>the reserve keeper</source>
        <translation>le gardien remplaçant</translation>
    </message>
    <message>
        <source>one of the starting eleven</source>
        <translation>l&apos;un des onze titulaires</translation>
    </message>
    <message>
        <source>a substitute</source>
        <translation>un remplaçant</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>Dribble</translation>
    </message>
    <message>
        <source>Jumping</source>
        <translation>Détente</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Endurance</translation>
    </message>
    <message>
        <source>Goalkeeping</source>
        <translation>Jeu de gardien</translation>
    </message>
    <message>
        <source>stored as %1   (%2-%3)</source>
        <translation>stocké comme %1   (%2-%3)</translation>
    </message>
    <message>
        <source>not written to the cartridge</source>
        <translation>non écrit dans la cartouche</translation>
    </message>
    <message>
        <source>%1 *</source>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>%1 scale</source>
        <translation>Curseur %1</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>Barre %1</translation>
    </message>
    <message>
        <source>%1 %2, stored as %3 (%4–%5)</source>
        <translation>%1 %2, stocké comme %3 (%4–%5)</translation>
    </message>
    <message>
        <source>%1 %2, not written to the cartridge</source>
        <translation>%1 %2, non écrit dans la cartouche</translation>
    </message>
    <message>
        <source>Slot %1 - %2</source>
        <translation>Emplacement %1 - %2</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>Position in the squad decides who this is: slot %1 is %2. The shirt number is only a label.</source>
        <translation>La place dans l&apos;effectif décide de qui il s&apos;agit : l&apos;emplacement %1 est %2. Le numéro de maillot n&apos;est qu&apos;une étiquette.</translation>
    </message>
    <message>
        <source>cannot be shown: %1</source>
        <translation>affichage impossible : %1</translation>
    </message>
    <message>
        <source>%1 characters, letters and spaces</source>
        <translation>%1 caractères, lettres et espaces</translation>
    </message>
    <message>
        <source>Shirt number</source>
        <translation>Numéro de maillot</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>One byte, and it is not what its name says. The top half picks the palette the sprite is drawn with - dark hair or fair, and nothing else the strip survives. The bottom half changes nothing in a match, though the cartridge varies it from 0 to 13. Measured by setting it and looking; the pictures are that player with that value.</source>
        <translation>Un octet, et il n&apos;est pas ce que son nom indique. La moitié haute choisit la palette avec laquelle le sprite est dessiné : cheveux foncés ou clairs, et rien d&apos;autre de ce que laisse voir la tenue. La moitié basse ne change rien pendant un match, même si la cartouche la fait varier de 0 à 13. Mesuré en la réglant et en regardant ; les images montrent ce joueur avec cette valeur.</translation>
    </message>
    <message>
        <source>Appearance picture</source>
        <translation>Image de l&apos;apparence</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>The player&apos;s sprite with appearance %1: %2</source>
        <translation>Le sprite du joueur avec l&apos;apparence %1 : %2</translation>
    </message>
    <message>
        <source>Hair colour</source>
        <translation>Couleur des cheveux</translation>
    </message>
    <message>
        <source>0 dark, 1 fair; 2 and 3 break the sprite</source>
        <translation>0 foncés, 1 clairs ; 2 et 3 cassent le sprite</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Inutilisé</translation>
    </message>
    <message>
        <source>kept so a squad round-trips; nothing reads it</source>
        <translation>conservé pour qu&apos;un effectif revienne intact ; rien ne le lit</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>A rating is 0-99 in the pack and four bits in the cartridge, and only 2-9 of those are used. The pale band behind each bar is the range that stores as the same value - two players inside one band play identically.</source>
        <translation>Une note va de 0 à 99 dans le pack et tient sur quatre bits dans la cartouche, dont seuls 2 à 9 servent. La bande pâle derrière chaque barre est la plage stockée comme une même valeur : deux joueurs dans une même bande jouent de façon identique.</translation>
    </message>
    <message>
        <source>ratings</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>Stadium - %1</source>
        <translation>Stade - %1</translation>
    </message>
    <message>
        <source>Replaces %1 (%2 x %3 yards).</source>
        <translation>Remplace %1 (%2 × %3 yards).</translation>
    </message>
    <message>
        <source>An added slot. Raise stadium_count on the Pack page to at least %1 or this ground is refused.</source>
        <translation>Un emplacement ajouté. Portez stadium_count sur la page Pack à au moins %1, sinon ce stade est refusé.</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>what the pre-match screen prints (%1 characters)</source>
        <translation>ce qu&apos;affiche l&apos;écran d&apos;avant-match (%1 caractères)</translation>
    </message>
    <message>
        <source>Plate name</source>
        <translation>Nom de la plaque</translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1)</source>
        <translation>ce qu&apos;indique la plaque de l&apos;écran de sélection (%1)</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Display yards shown on the game screens. Use the independent geometry controls below to change the playable pitch in engine units.</source>
        <translation>Yards affichés sur les écrans du jeu. Pour changer le terrain jouable en unités moteur, utilisez les réglages de géométrie indépendants ci-dessous.</translation>
    </message>
    <message>
        <source>The pitch drawn %1 yards long and %2 wide</source>
        <translation>Le terrain dessiné long de %1 yards et large de %2</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>%1-%2 yards; 0 keeps the cartridge&apos;s</source>
        <translation>%1 à %2 yards ; 0 garde ceux de la cartouche</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Stadium pages</source>
        <translation>Pages du stade</translation>
    </message>
    <message>
        <source>Native y</source>
        <translation>y natif</translation>
    </message>
    <message>
        <source>This is an all-star side: it picks its players from its group when the match loads, so a squad here is refused. Use &apos;Add as a new team&apos; instead.</source>
        <translation>C&apos;est une sélection all-star : elle choisit ses joueurs dans son groupe au chargement du match, donc un effectif est refusé ici. Utilisez plutôt « Ajouter en nouvelle équipe ».</translation>
    </message>
    <message>
        <source>This team shares its strip with others, so recolouring it recolours them too.</source>
        <translation>Cette équipe partage sa tenue avec d&apos;autres : changer ses couleurs change aussi les leurs.</translation>
    </message>
    <message>
        <source>Shirt colour</source>
        <translation>Couleur du maillot</translation>
    </message>
    <message>
        <source>Shirt colour sample</source>
        <translation>Échantillon de la couleur du maillot</translation>
    </message>
    <message>
        <source>Pick the shirt colour</source>
        <translation>Choisir la couleur du maillot</translation>
    </message>
    <message>
        <source>Shorts colour</source>
        <translation>Couleur du short</translation>
    </message>
    <message>
        <source>Shorts colour sample</source>
        <translation>Échantillon de la couleur du short</translation>
    </message>
    <message>
        <source>Pick the shorts colour</source>
        <translation>Choisir la couleur du short</translation>
    </message>
    <message>
        <source>Socks colour</source>
        <translation>Couleur des chaussettes</translation>
    </message>
    <message>
        <source>Socks colour sample</source>
        <translation>Échantillon de la couleur des chaussettes</translation>
    </message>
    <message>
        <source>Pick the socks colour</source>
        <translation>Choisir la couleur des chaussettes</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Shows %1</source>
        <translation>Affiche %1</translation>
    </message>
    <message>
        <source>Shows white: the field holds no colour</source>
        <translation>Affiche du blanc : le champ ne contient aucune couleur</translation>
    </message>
    <message>
        <source>%1 lies outside the pack&apos;s folder, where the game cannot load it. Copy it into the pack&apos;s folder as %2?</source>
        <translation>%1 se trouve hors du dossier du pack, où le jeu ne peut pas le charger. Le copier dans le dossier du pack sous le nom %2 ?</translation>
    </message>
    <message>
        <source>The pack&apos;s folder already holds another %1; rename the picture and choose it again.</source>
        <translation>Le dossier du pack contient déjà un autre %1 ; renommez l&apos;image et choisissez-la à nouveau.</translation>
    </message>
    <message>
        <source>Squad photograph</source>
        <translation>Photo d&apos;équipe</translation>
    </message>
    <message>
        <source>A 32-bit .bmp beside the pack. Any size; it is sampled into the 96x72 the frame leaves.</source>
        <translation>Un .bmp 32 bits à côté du pack. N&apos;importe quelle taille ; il est rééchantillonné aux 96×72 que laisse le cadre.</translation>
    </message>
    <message>
        <source>Team photograph</source>
        <translation>Photo d&apos;équipe</translation>
    </message>
    <message>
        <source>(none - the cartridge&apos;s own photograph stands)</source>
        <translation>(aucune : la photo de la cartouche reste)</translation>
    </message>
    <message>
        <source>(not found beside the pack yet)</source>
        <translation>(pas encore trouvée à côté du pack)</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>lecture impossible : %1</translation>
    </message>
    <message>
        <source>%1 (%2 x %3) as the game will show it</source>
        <translation>%1 (%2 x %3) tel que le jeu l&apos;affichera</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>32-bit bitmap (*.bmp)</source>
        <translation>Bitmap 32 bits (*.bmp)</translation>
    </message>
    <message>
        <source>Team - %1</source>
        <translation>Équipe - %1</translation>
    </message>
    <message>
        <source>Add as a new team - replaces nobody</source>
        <translation>Ajouter en nouvelle équipe : ne remplace personne</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>Which team</source>
        <translation>Quelle équipe</translation>
    </message>
    <message>
        <source>Load this team from the cartridge</source>
        <translation>Charger cette équipe depuis la cartouche</translation>
    </message>
    <message>
        <source>Load %1 from the cartridge</source>
        <translation>Charger %1 depuis la cartouche</translation>
    </message>
    <message>
        <source>Loaded this team from the cartridge.</source>
        <translation>Cette équipe a été chargée depuis la cartouche.</translation>
    </message>
    <message>
        <source>for the log and this editor</source>
        <translation>pour le journal et cet éditeur</translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1 max)</source>
        <translation>ce qu&apos;indique la plaque de l&apos;écran de sélection (%1 max.)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Dispositif</translation>
    </message>
    <message>
        <source>Formation picture</source>
        <translation>Image de la formation</translation>
    </message>
    <message>
        <source>The %1 formation playing %2 on the pitch of %3, one number per player</source>
        <translation>La formation %1 jouant %2 sur le terrain de %3, un numéro par joueur</translation>
    </message>
    <message>
        <source>%1   printed on screen as %2</source>
        <translation>%1   affiché à l&apos;écran comme %2</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Tactique</translation>
    </message>
    <message>
        <source>shifts every line by six</source>
        <translation>décale chaque ligne de six</translation>
    </message>
    <message>
        <source>Pitch: %1</source>
        <translation>Terrain : %1</translation>
    </message>
    <message>
        <source>preview pitch</source>
        <translation>terrain de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Tenue</translation>
    </message>
    <message>
        <source>One colour per part - the cartridge derives the other two shades. It cannot draw stripes or hoops; those are in the sprite graphics.</source>
        <translation>Une couleur par pièce : la cartouche en déduit les deux autres nuances. Elle ne sait dessiner ni rayures ni cerceaux ; ceux-ci sont dans les graphismes du sprite.</translation>
    </message>
    <message>
        <source>Strip picture</source>
        <translation>Image de la tenue</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>A player in shirt %1, shorts %2 and socks %3</source>
        <translation>Un joueur en maillot %1, short %2 et chaussettes %3</translation>
    </message>
    <message>
        <source>Shirt</source>
        <translation>Maillot</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Socks</source>
        <translation>Chaussettes</translation>
    </message>
    <message>
        <source>kit_record</source>
        <translation>kit_record</translation>
    </message>
    <message>
        <source>-1 uses the measured table; only needed for a team it does not cover</source>
        <translation>-1 utilise la table mesurée ; utile seulement pour une équipe qu&apos;elle ne couvre pas</translation>
    </message>
    <message>
        <source>beyond the squad&apos;s columns</source>
        <translation>au-delà des colonnes de l&apos;effectif</translation>
    </message>
    <message>
        <source>the slot is the row&apos;s place in the squad; it cannot be typed over</source>
        <translation>la place est le rang de la ligne dans l&apos;effectif ; elle ne peut pas être saisie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: GK, DF, MF or FW</source>
        <translation>« %1 » n&apos;est pas un poste : GK, DF, MF ou FW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>« %1 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This squad has no player in slot %1.</source>
        <translation>Cet effectif n&apos;a pas de joueur à la place %1.</translation>
    </message>
    <message>
        <source>Slot %1 is %2.</source>
        <translation>La place %1 est %2.</translation>
    </message>
    <message>
        <source>%1. Click to sort this view by it: sorting changes only the view, the slot decides who plays.</source>
        <translation>%1. Cliquez pour trier cette vue ainsi : le tri ne change que la vue, la place décide qui joue.</translation>
    </message>
    <message>
        <source>beyond the squad</source>
        <translation>au-delà de l&apos;effectif</translation>
    </message>
    <message>
        <source>this squad has no player in slot %1</source>
        <translation>cet effectif n&apos;a pas de joueur à la place %1</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation>Place %1, %2 : %3</translation>
    </message>
    <message>
        <source>Squad</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays.</source>
        <translation>Une ligne par place de l&apos;effectif ; la place décide qui joue.</translation>
    </message>
    <message>
        <source>No cell could take what was given:

%1</source>
        <translation>Aucune cellule n&apos;a pu prendre ce qui a été donné :

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cannot take what was given:

%1

Set the other cells?</source>
        <translation>
            <numerusform>%n cellule ne peut pas prendre ce qui a été donné :

%1

Remplir les autres cellules ?</numerusform>
            <numerusform>%n cellules ne peuvent pas prendre ce qui a été donné :

%1

Remplir les autres cellules ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %1 of %n players of %2</source>
        <translation>
            <numerusform>Définir %1 de %n joueur de %2</numerusform>
            <numerusform>Définir %1 de %n joueurs de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %n cells of the squad of %1</source>
        <translation>
            <numerusform>Définir %n cellule de l&apos;effectif de %1</numerusform>
            <numerusform>Définir %n cellules de l&apos;effectif de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cells of the squad of %1</source>
        <translation>
            <numerusform>Vider %n cellule de l&apos;effectif de %1</numerusform>
            <numerusform>Vider %n cellules de l&apos;effectif de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>This is no table to paste:

%1</source>
        <translation>Ce n&apos;est pas un tableau à coller :

%1</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n cells into the squad of %1</source>
        <translation>
            <numerusform>Coller %n cellule dans l&apos;effectif de %1</numerusform>
            <numerusform>Coller %n cellules dans l&apos;effectif de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays, so sorting changes only this view. Type to replace a cell, F2 to edit it, Enter or Tab to move on, Delete to clear it to a new player&apos;s value; several cells take one value at once. Ctrl+C and Ctrl+V copy and paste with spreadsheets; double-click a row to open its player; Ctrl+Tab leaves the table.</source>
        <translation>Une ligne par place de l&apos;effectif ; la place décide qui joue, donc le tri ne change que cette vue. Tapez pour remplacer une cellule, F2 pour la modifier, Entrée ou Tab pour avancer, Suppr pour la remettre à la valeur d&apos;un nouveau joueur ; plusieurs cellules prennent une valeur à la fois. Ctrl+C et Ctrl+V copient et collent avec les tableurs ; un double-clic sur une ligne ouvre son joueur ; Ctrl+Tab quitte le tableau.</translation>
    </message>
</context>
<context>
    <name>kavra::app::Panes</name>
    <message>
        <source>Pitch size</source>
        <translation>Taille du terrain</translation>
    </message>
</context>
<context>
    <name>kavra::app::QtDialogs</name>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard the copy</source>
        <translation>Abandonner la copie</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Décider plus tard</translation>
    </message>
</context>
<context>
    <name>kavra::app::RecentAndDrop</name>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
</context>
<context>
    <name>kavra::app::ReportWindow</name>
    <message>
        <source>Check findings</source>
        <translation>Constats de la vérification</translation>
    </message>
    <message>
        <source>The pack as it was when checked.</source>
        <translation>Le pack tel qu&apos;il était lors de la vérification.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Check the pack again</source>
        <translation>Vérifier à nouveau le pack</translation>
    </message>
    <message>
        <source>Check the pack as it is now</source>
        <translation>Vérifier le pack tel qu&apos;il est maintenant</translation>
    </message>
    <message>
        <source>Looks good. Nothing here will be silently dropped when the game loads it.</source>
        <translation>Tout va bien. Rien ici ne sera écarté sans prévenir quand le jeu le chargera.</translation>
    </message>
    <message>
        <source>ERROR    </source>
        <translation>ERREUR         </translation>
    </message>
    <message>
        <source>warning  </source>
        <translation>avertissement  </translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumCanvas</name>
    <message>
        <source>Length handle</source>
        <translation>Poignée de la longueur</translation>
    </message>
    <message>
        <source>Width handle</source>
        <translation>Poignée de la largeur</translation>
    </message>
    <message>
        <source>The right goal line. Left and Right change the length by 32 units.</source>
        <translation>La ligne de but droite. Gauche et Droite changent la longueur de 32 unités.</translation>
    </message>
    <message>
        <source>The lower touchline. Up and Down change the width by 32 units.</source>
        <translation>La ligne de touche inférieure. Haut et Bas changent la largeur de 32 unités.</translation>
    </message>
    <message>
        <source>Pitch outline</source>
        <translation>Contour du terrain</translation>
    </message>
    <message>
        <source>The playable pitch with its camera window. Drag the yellow handles, or press Left and Right to change the length and Up and Down to change the width by 32 units.</source>
        <translation>Le terrain jouable avec sa fenêtre de caméra. Faites glisser les poignées jaunes, ou appuyez sur Gauche et Droite pour changer la longueur et sur Haut et Bas pour changer la largeur de 32 unités.</translation>
    </message>
    <message>
        <source>Length %1 · the only length this layout takes</source>
        <translation>Longueur %1 · la seule longueur que ce plan accepte</translation>
    </message>
    <message>
        <source>Width %1 · the only width this layout takes</source>
        <translation>Largeur %1 · la seule largeur que ce plan accepte</translation>
    </message>
    <message>
        <source>Length %1 · %2 to %3 in steps of 32</source>
        <translation>Longueur %1 · de %2 à %3 par pas de 32</translation>
    </message>
    <message>
        <source>Width %1 · %2 to %3 in steps of 32</source>
        <translation>Largeur %1 · de %2 à %3 par pas de 32</translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumWorkspace</name>
    <message>
        <source>Length units</source>
        <translation>Longueur en unités</translation>
    </message>
    <message>
        <source>Width units</source>
        <translation>Largeur en unités</translation>
    </message>
    <message>
        <source>Min y</source>
        <translation>y min.</translation>
    </message>
    <message>
        <source>Max y</source>
        <translation>y max.</translation>
    </message>
    <message>
        <source>Left shear anchor</source>
        <translation>Ancre de cisaillement gauche</translation>
    </message>
    <message>
        <source>Max x cap</source>
        <translation>Plafond de x max.</translation>
    </message>
    <message>
        <source>Right shear anchor</source>
        <translation>Ancre de cisaillement droite</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>Original layout</source>
        <translation>Plan d&apos;origine</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Create independent profile</source>
        <translation>Créer un profil indépendant</translation>
    </message>
    <message>
        <source>Reset geometry</source>
        <translation>Réinitialiser la géométrie</translation>
    </message>
    <message>
        <source>Geometry overlay · drag an edge · 32 engine units per step · dashed box: initial native camera</source>
        <translation>Calque de géométrie · faites glisser un bord · 32 unités moteur par pas · cadre en tirets : caméra native initiale</translation>
    </message>
    <message>
        <source>No compiled scene shown yet.</source>
        <translation>Aucune scène compilée affichée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Preview needs updating after edits. Private day/fine backgrounds; test animations in the game.</source>
        <translation>L&apos;aperçu doit être mis à jour après les modifications. Arrière-plans propres jour/beau temps ; testez les animations dans le jeu.</translation>
    </message>
    <message>
        <source>Geometry values validated</source>
        <translation>Valeurs de géométrie validées</translation>
    </message>
    <message>
        <source>Uses the original gameplay layout. Display yards are separate.</source>
        <translation>Utilise le plan de jeu d&apos;origine. Les yards affichés sont à part.</translation>
    </message>
    <message>
        <source>Artwork: %1</source>
        <translation>Graphismes : %1</translation>
    </message>
    <message>
        <source>template graphics with compiled pitch markings</source>
        <translation>graphismes du modèle avec le marquage du terrain compilé</translation>
    </message>
    <message>
        <source>This stadium already has a profile. Reset geometry preserves its artwork.</source>
        <translation>Ce stade a déjà un profil. « Réinitialiser la géométrie » conserve ses graphismes.</translation>
    </message>
    <message>
        <source>Upload slot</source>
        <translation>Emplacement de chargement</translation>
    </message>
    <message>
        <source>Palette bank</source>
        <translation>Banque de palettes</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Échelle de l&apos;image</translation>
    </message>
    <message>
        <source>Place imported image</source>
        <translation>Placer l&apos;image importée</translation>
    </message>
    <message>
        <source>Layer of the placed image</source>
        <translation>Calque de l&apos;image placée</translation>
    </message>
    <message>
        <source>Native x</source>
        <translation>x natif</translation>
    </message>
    <message>
        <source>Native y</source>
        <translation>y natif</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Upload atlas</source>
        <translation>Atlas de chargement</translation>
    </message>
    <message>
        <source>The decoded tiles the artwork uploads into the cartridge&apos;s slots.</source>
        <translation>Les tuiles décodées que les graphismes chargent dans les emplacements de la cartouche.</translation>
    </message>
    <message>
        <source>Preview layer</source>
        <translation>Calque de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combiné</translation>
    </message>
    <message>
        <source>Preview region</source>
        <translation>Zone de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Whole stadium</source>
        <translation>Stade entier</translation>
    </message>
    <message>
        <source>Initial native camera</source>
        <translation>Caméra native initiale</translation>
    </message>
    <message>
        <source>Left goal</source>
        <translation>But gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right goal</source>
        <translation>But droit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Preview zoom</source>
        <translation>Zoom de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Ctrl+wheel over the picture zooms; Ctrl+0 fits it</source>
        <translation>Ctrl+molette sur l&apos;image zoome ; Ctrl+0 l&apos;ajuste</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Scene preview area</source>
        <translation>Zone d&apos;aperçu de la scène</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu de la scène</translation>
    </message>
    <message>
        <source>Fit the scene preview</source>
        <translation>Ajuster l&apos;aperçu de la scène</translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first</source>
        <translation>Enregistrez d&apos;abord le pack et créez un profil indépendant</translation>
    </message>
    <message>
        <source>Attach an authored artwork manifest first</source>
        <translation>Joignez d&apos;abord un manifeste de graphismes créé par vous</translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first.</source>
        <translation>Enregistrez d&apos;abord le pack et créez un profil indépendant.</translation>
    </message>
    <message>
        <source>This stadium already has artwork. Import an atlas to edit it.</source>
        <translation>Ce stade a déjà des graphismes. Importez un atlas pour les modifier.</translation>
    </message>
    <message>
        <source>Choose your cartridge to initialize template map references.</source>
        <translation>Choisissez votre cartouche pour initialiser les références de carte du modèle.</translation>
    </message>
    <message>
        <source>Choose authored manifest inside the pack folder</source>
        <translation>Choisir un manifeste créé par vous dans le dossier du pack</translation>
    </message>
    <message>
        <source>Artwork manifest (*.json)</source>
        <translation>Manifeste de graphismes (*.json)</translation>
    </message>
    <message>
        <source>Choose a manifest inside the pack folder: %1 lies outside %2</source>
        <translation>Choisissez un manifeste dans le dossier du pack : %1 se trouve hors de %2</translation>
    </message>
    <message>
        <source>Import an 8px tile atlas</source>
        <translation>Importer un atlas de tuiles de 8 px</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.jpeg *.webp)</source>
        <translation>Images (*.png *.bmp *.jpg *.jpeg *.webp)</translation>
    </message>
    <message>
        <source>Enter whole native-pixel coordinates for image placement.</source>
        <translation>Saisissez des coordonnées entières en pixels natifs pour placer l&apos;image.</translation>
    </message>
    <message>
        <source>Correct artwork resource errors to preview it</source>
        <translation>Corrigez les erreurs des ressources graphiques pour en voir l&apos;aperçu</translation>
    </message>
    <message>
        <source>slot%1: %2 tiles / %3</source>
        <translation>emplacement %1 : %2 tuiles / %3</translation>
    </message>
    <message>
        <source>no tiles written yet</source>
        <translation>aucune tuile écrite pour l&apos;instant</translation>
    </message>
    <message>
        <source>Decoded native upload atlas · %1 · %2 local HD tiles</source>
        <translation>Atlas de chargement natif décodé · %1 · %2 tuiles HD locales</translation>
    </message>
    <message>
        <source>Correct the stadium diagnostics before previewing.</source>
        <translation>Corrigez les constats du stade avant l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Choose your cartridge to preview template graphics.</source>
        <translation>Choisissez votre cartouche pour voir l&apos;aperçu des graphismes du modèle.</translation>
    </message>
    <message>
        <source>Compiled %1 · %2 · %3×%4 native pixels. Day/fine static backgrounds.</source>
        <translation>Compilé %1 · %2 · %3×%4 pixels natifs. Arrière-plans statiques jour/beau temps.</translation>
    </message>
    <message>
        <source>%1, fitted</source>
        <translation>%1, ajusté</translation>
    </message>
    <message>
        <source>The compiled %1 scene of %2, %3×%4 native pixels, shown at %5. A click picks the artwork position.</source>
        <translation>La scène compilée %1 de %2, %3×%4 pixels natifs, affichée à %5. Un clic choisit la position des graphismes.</translation>
    </message>
</context>
<context>
    <name>kavra::app::StatusLine</name>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>kavra::app::Studio</name>
    <message>
        <source>Check - %1</source>
        <translation>Vérification - %1</translation>
    </message>
    <message>
        <source>pack</source>
        <translation>pack</translation>
    </message>
    <message>
        <source>%1 error(s), %2 warning(s).</source>
        <translation>%1 erreur(s), %2 avertissement(s).</translation>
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
        <translation>Ce qu&apos;un pack peut faire :

  - remplacer entièrement n&apos;importe lequel des 36 effectifs
  - ajouter jusqu&apos;à %1 équipes sans en remplacer aucune
  - jusqu&apos;à %2 stades
  - couleurs des tenues, plaques de nom et photos d&apos;équipe

Ce qu&apos;il ne peut pas faire :

  - plus de 20 joueurs dans un effectif
  - des noms de plus de %3 caractères, ou avec des chiffres ou des accents
  - un effectif pour l&apos;une des sélections all-star : elles choisissent leurs joueurs dans leur groupe au chargement du match
  - des maillots à rayures ou à cerceaux : une tenue, c&apos;est une couleur par pièce
  - une couleur de cheveux par joueur : la cartouche n&apos;a pas ce champ
  - le nom de l&apos;équipe dans l&apos;affichage du match, ni le drapeau à côté</translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation>Pack de mod (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>These files the pack names were not copied beside %1, so the pack there does not find them (only files inside the pack&apos;s folder come along):</source>
        <translation>Ces fichiers nommés par le pack n&apos;ont pas été copiés à côté de %1, donc le pack là-bas ne les trouve pas (seuls les fichiers du dossier du pack suivent) :</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>%1 is already beside the new file, and it is not the file this pack uses.

Replace it with the pack&apos;s own? No keeps the file that is there.</source>
        <translation>%1 se trouve déjà à côté du nouveau fichier, et ce n&apos;est pas le fichier qu&apos;utilise ce pack.

Le remplacer par celui du pack ? Non garde le fichier présent.</translation>
    </message>
    <message>
        <source>Cannot copy the files the pack names beside the new file:

%1</source>
        <translation>Impossible de copier à côté du nouveau fichier les fichiers nommés par le pack :

%1</translation>
    </message>
    <message>
        <source>New pack.</source>
        <translation>Nouveau pack.</translation>
    </message>
    <message>
        <source>Open a mod pack</source>
        <translation>Ouvrir un pack de mod</translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation>Impossible de lire ce pack :

%1</translation>
    </message>
    <message>
        <source>Opened %1 read-only: another window has it open.</source>
        <translation>%1 ouvert en lecture seule : une autre fenêtre l&apos;a ouvert.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>%1 is open read-only here: save it under another name.</source>
        <translation>%1 est ouvert ici en lecture seule : enregistrez-le sous un autre nom.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Cannot write it:

%1</source>
        <translation>Impossible de l&apos;écrire :

%1</translation>
    </message>
    <message>
        <source>Save the pack</source>
        <translation>Enregistrer le pack</translation>
    </message>
    <message>
        <source>Saved %1; 1 file came along</source>
        <translation>%1 enregistré ; 1 fichier a suivi</translation>
    </message>
    <message>
        <source>Saved %1; %2 files came along</source>
        <translation>%1 enregistré ; %2 fichiers ont suivi</translation>
    </message>
    <message>
        <source>; %1 not copied (see the message)</source>
        <translation>; %1 non copiés (voir le message)</translation>
    </message>
    <message>
        <source>Save the changes to this pack first?</source>
        <translation>Enregistrer d&apos;abord les modifications de ce pack ?</translation>
    </message>
    <message>
        <source>Add team %1</source>
        <translation>Ajouter l&apos;équipe %1</translation>
    </message>
    <message>
        <source>Add stadium %1</source>
        <translation>Ajouter le stade %1</translation>
    </message>
    <message>
        <source>Duplicate team %1</source>
        <translation>Dupliquer l&apos;équipe %1</translation>
    </message>
    <message>
        <source>Duplicate stadium %1</source>
        <translation>Dupliquer le stade %1</translation>
    </message>
    <message>
        <source>Remove %1 from the pack?</source>
        <translation>Retirer %1 du pack ?</translation>
    </message>
    <message>
        <source>Delete team %1</source>
        <translation>Supprimer l&apos;équipe %1</translation>
    </message>
    <message>
        <source>Deleted team %1</source>
        <translation>Équipe %1 supprimée</translation>
    </message>
    <message>
        <source>Delete stadium %1</source>
        <translation>Supprimer le stade %1</translation>
    </message>
    <message>
        <source>Deleted stadium %1</source>
        <translation>Stade %1 supprimé</translation>
    </message>
    <message>
        <source>A squad needs at least one player.</source>
        <translation>Un effectif a besoin d&apos;au moins un joueur.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>Your Goalvane (USA) dump</source>
        <translation>Votre dump de Goalvane (USA)</translation>
    </message>
    <message>
        <source>SNES cartridge (*.sfc *.smc)</source>
        <translation>Cartouche SNES (*.sfc *.smc)</translation>
    </message>
    <message>
        <source>Cartridge: %1</source>
        <translation>Cartouche : %1</translation>
    </message>
    <message>
        <source>The cartridge has no team %1.</source>
        <translation>La cartouche n&apos;a pas d&apos;équipe %1.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>Pack contents</source>
        <translation>Contenu du pack</translation>
    </message>
    <message>
        <source>Editing pane</source>
        <translation>Panneau d&apos;édition</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Pack sans titre</translation>
    </message>
    <message>
        <source>Teams (%1)</source>
        <translation>Équipes (%1)</translation>
    </message>
    <message>
        <source>Stadiums (%1)</source>
        <translation>Stades (%1)</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Plus de commandes</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Correct the invalid stadium values before exporting or testing.</source>
        <translation>Corrigez les valeurs de stade non valides avant d&apos;exporter ou de tester.</translation>
    </message>
    <message>
        <source>Choose parent folder for portable pack</source>
        <translation>Choisir le dossier où créer le pack portable</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Échec de l&apos;export : %1</translation>
    </message>
    <message>
        <source>Portable pack exported: %1</source>
        <translation>Pack portable exporté : %1</translation>
    </message>
    <message>
        <source>Stop the current test before launching another.</source>
        <translation>Arrêtez l&apos;essai en cours avant d&apos;en lancer un autre.</translation>
    </message>
    <message>
        <source>Choose KAVRA Native executable</source>
        <translation>Choisir l&apos;exécutable de KAVRA Native</translation>
    </message>
    <message>
        <source>Choose your cartridge dump</source>
        <translation>Choisir le dump de votre cartouche</translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation>Échec de la préparation de l&apos;essai : %1</translation>
    </message>
    <message>
        <source>Preparing isolated test…</source>
        <translation>Préparation d&apos;un essai isolé…</translation>
    </message>
    <message>
        <source>Select a stadium to test it in the game.</source>
        <translation>Sélectionnez un stade pour le tester dans le jeu.</translation>
    </message>
    <message>
        <source>Test runs start %1</source>
        <translation>Les essais lancent %1</translation>
    </message>
</context>
<context>
    <name>kavra::app::StudioRecovery</name>
    <message>
        <source>No recovery copy</source>
        <translation>Pas de copie de récupération</translation>
    </message>
    <message>
        <source>Recovery copy status</source>
        <translation>État de la copie de récupération</translation>
    </message>
    <message>
        <source>A recovery copy of the unsaved changes is kept again.</source>
        <translation>Une copie de récupération des modifications non enregistrées est de nouveau conservée.</translation>
    </message>
    <message>
        <source>Cannot keep a recovery copy: </source>
        <translation>Impossible de conserver une copie de récupération : </translation>
    </message>
    <message>
        <source>The unsaved changes have no recovery copy: %1
Save the pack to keep them; a copy is tried again at the next change.</source>
        <translation>Les modifications non enregistrées n&apos;ont pas de copie de récupération : %1
Enregistrez le pack pour les garder ; une copie sera de nouveau tentée à la prochaine modification.</translation>
    </message>
    <message>
        <source>Cannot look for recovery copies: </source>
        <translation>Impossible de chercher des copies de récupération : </translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:</source>
        <translation>Une copie de récupération est illisible :</translation>
    </message>
    <message>
        <source>%1 recovery copies cannot be read:</source>
        <translation>%1 copies de récupération sont illisibles :</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Remove it? No keeps it where it is until next time.</source>
        <translation>La supprimer ? « Non » la laisse où elle est jusqu&apos;à la prochaine fois.</translation>
    </message>
    <message>
        <source>Remove them? No keeps them where they are until next time.</source>
        <translation>Les supprimer ? « Non » les laisse où elles sont jusqu&apos;à la prochaine fois.</translation>
    </message>
    <message>
        <source>Removed the damaged recovery copies.</source>
        <translation>Les copies de récupération endommagées ont été supprimées.</translation>
    </message>
    <message>
        <source>Cannot remove %1 of the damaged recovery copies.</source>
        <translation>Impossible de supprimer %1 des copies de récupération endommagées.</translation>
    </message>
    <message>
        <source>Recover unsaved changes from %1?</source>
        <translation>Récupérer les modifications non enregistrées depuis %1 ?</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was never saved.</source>
        <translation>Le pack « %1 » n&apos;a jamais été enregistré.</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Pack sans titre</translation>
    </message>
    <message>
        <source>The pack file cannot be read; this copy may be its only good version. Recovering it lets you save it over the file.</source>
        <translation>Le fichier du pack est illisible ; cette copie en est peut-être la seule bonne version. La récupérer vous permet de l&apos;enregistrer par-dessus le fichier.</translation>
    </message>
    <message>
        <source>The file on disk has changed since this copy was made.</source>
        <translation>Le fichier sur le disque a changé depuis que cette copie a été faite.</translation>
    </message>
    <message>
        <source>%1 more recovery copies are kept for later.</source>
        <translation>%1 autres copies de récupération sont gardées pour plus tard.</translation>
    </message>
    <message>
        <source>Cannot remove the recovery copy </source>
        <translation>Impossible de supprimer la copie de récupération </translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Récupérer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>The recovery copy held no unsaved changes.</source>
        <translation>La copie de récupération ne contenait aucune modification non enregistrée.</translation>
    </message>
    <message>
        <source>Recovered unsaved changes from %1%2.</source>
        <translation>Modifications non enregistrées récupérées depuis %1%2.</translation>
    </message>
    <message>
        <source>; the file on disk is unchanged until you save</source>
        <translation> ; le fichier sur le disque reste inchangé jusqu&apos;à l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>kavra::app::TestRunController</name>
    <message>
        <source> · Log: %1</source>
        <translation> · Journal : %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Cannot start a thread for the test preparation</source>
        <translation>Impossible de démarrer un thread pour préparer l&apos;essai</translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation>Échec de la préparation de l&apos;essai : %1</translation>
    </message>
</context>
<context>
    <name>kavra::app::TileCanvas</name>
    <message>
        <source>Tiles</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>The pitch tiles of the dump, sixteen to a row. Click a tile or move with the arrow keys to select it; replaced tiles are outlined in green.</source>
        <translation>Les tuiles du terrain du dump, seize par rangée. Cliquez sur une tuile ou déplacez-vous avec les flèches pour la sélectionner ; les tuiles remplacées sont entourées de vert.</translation>
    </message>
    <message>
        <source>grass %1%</source>
        <translation>herbe %1 %</translation>
    </message>
    <message>
        <source>%1, replaced by the pack</source>
        <translation>%1, remplacé par le pack</translation>
    </message>
</context>
<context>
    <name>kavra::app::TileDialog</name>
    <message>
        <source>Run the game with --dump-tiles &lt;folder&gt; to collect the tiles of whatever it drew, then replace the ones you want. A replacement can be any size the game will take: square, a multiple of 8, up to 512. Four times is the usual choice.</source>
        <translation>Lancez le jeu avec --dump-tiles &lt;dossier&gt; pour recueillir les tuiles de tout ce qu&apos;il a dessiné, puis remplacez celles que vous voulez. Une tuile de remplacement peut avoir toute taille que le jeu accepte : carrée, multiple de 8, jusqu&apos;à 512. Quatre fois est le choix habituel.</translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation>Tuiles du terrain</translation>
    </message>
    <message>
        <source>Open tile dump...</source>
        <translation>Ouvrir un dump de tuiles…</translation>
    </message>
    <message>
        <source>Pack folder...</source>
        <translation>Dossier du pack…</translation>
    </message>
    <message>
        <source>Pitch tiles only</source>
        <translation>Tuiles du terrain seulement</translation>
    </message>
    <message>
        <source>Enlarge 4x into pack</source>
        <translation>Agrandir 4× dans le pack</translation>
    </message>
    <message>
        <source>Replace with image...</source>
        <translation>Remplacer par une image…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>no dump</source>
        <translation>aucun dump</translation>
    </message>
    <message>
        <source>no pack</source>
        <translation>aucun pack</translation>
    </message>
    <message>
        <source>The --dump-tiles folder</source>
        <translation>Le dossier de --dump-tiles</translation>
    </message>
    <message>
        <source>No tiles in that folder.</source>
        <translation>Aucune tuile dans ce dossier.</translation>
    </message>
    <message>
        <source>Where the pack goes - a folder under mods/</source>
        <translation>Où va le pack : un dossier sous mods/</translation>
    </message>
    <message>
        <source>Pick a tile first.</source>
        <translation>Choisissez d&apos;abord une tuile.</translation>
    </message>
    <message>
        <source>The picture to use</source>
        <translation>L&apos;image à utiliser</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.gif *.jpg *.jpeg)</source>
        <translation>Images (*.png *.bmp *.gif *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tile %1 replaced.</source>
        <translation>Tuile %1 remplacée.</translation>
    </message>
    <message>
        <source>Tile %1 enlarged into the pack.</source>
        <translation>Tuile %1 agrandie dans le pack.</translation>
    </message>
</context>
<context>
    <name>kavra::app::TreeFilter</name>
    <message>
        <source>Filter the tree</source>
        <translation>Filtrer l&apos;arborescence</translation>
    </message>
    <message>
        <source>Filter (Ctrl+K to go to an item)</source>
        <translation>Filtre (Ctrl+K pour aller à un élément)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>kavra::app::WholeSpinBox</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Saisissez un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>The pack holds %1.</source>
        <translation>Le pack contient %1.</translation>
    </message>
</context>
</TS>
