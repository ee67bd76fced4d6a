<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>kavra::app::AboutBox</name>
    <message>
        <source>About Qt</source>
        <translation>Sobre o Qt</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Icon of %1</source>
        <translation>Ícone do %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Name and version</source>
        <translation>Nome e versão</translation>
    </message>
    <message>
        <source>A desktop editor for the mod packs of KAVRA Native: teams, squads and grounds, checked as the game reads them, with stadium artwork compiled into the game&apos;s native formats and previewed pixel-exactly.</source>
        <translation>Um editor de desktop para os pacotes de mods do KAVRA Native: times, elencos e estádios, verificados do jeito que o jogo os lê, com a arte dos estádios compilada nos formatos nativos do jogo e pré-visualizada com precisão de pixel.</translation>
    </message>
    <message>
        <source>What it is</source>
        <translation>O que é</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Software livre sob a Licença Pública Geral GNU, versão 3 ou posterior (GPL-3.0-or-later). É fornecido sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Close the About box</source>
        <translation>Fechar a janela Sobre</translation>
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
        <translation>uso: kavra-mod-studio [PACOTE]
     kavra-mod-studio --selftest [RELATÓRIO [PACOTE [DUMP]]]
     kavra-mod-studio --help | --version

Edita, verifica e exporta pacotes de mods para o KAVRA Native: times, elencos
e estádios, e a arte dos estádios compilada nos formatos nativos do jogo.

  PACOTE      o arquivo de pacote a abrir (JSON; comentários são permitidos)

opções:
  --selftest  verifica esta compilação sem usuário e sem janela: cada painel
              de PACOTE, o snapshot de conhecimento, as imagens, a janela de
              tiles e o verificador; com um DUMP do cartucho, também o fluxo
              de estádios; o relatório vai para RELATÓRIO (padrão
              selftest.txt) e o status de saída é 0 quando tudo passou
  -h, --help  mostra esta mensagem de ajuda e sai
  --version   mostra o número de versão e a licença do programa e sai
</translation>
    </message>
</context>
<context>
    <name>kavra::app::CommandSearch</name>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada para refazer</translation>
    </message>
    <message>
        <source>Select a team or a stadium first</source>
        <translation>Selecione primeiro um time ou um estádio</translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium first</source>
        <translation>Selecione primeiro um time, um jogador ou um estádio</translation>
    </message>
    <message>
        <source>Select a stadium first</source>
        <translation>Selecione primeiro um estádio</translation>
    </message>
    <message>
        <source>Correct the stadium&apos;s errors first</source>
        <translation>Corrija primeiro os erros do estádio</translation>
    </message>
    <message>
        <source>Create an independent profile first</source>
        <translation>Crie primeiro um perfil independente</translation>
    </message>
    <message>
        <source>No test is running</source>
        <translation>Nenhum teste em andamento</translation>
    </message>
    <message>
        <source>Not available now</source>
        <translation>Indisponível agora</translation>
    </message>
</context>
<context>
    <name>kavra::app::Commands</name>
    <message>
        <source>Select a stadium first</source>
        <translation>Selecione primeiro um estádio</translation>
    </message>
    <message>
        <source>&amp;New pack</source>
        <translation>&amp;Novo pacote</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Import from cartridge...</source>
        <translation>&amp;Importar do cartucho…</translation>
    </message>
    <message>
        <source>Import from cartridge</source>
        <translation>Importar do cartucho</translation>
    </message>
    <message>
        <source>Import from another &amp;pack...</source>
        <translation>Importar de outro &amp;pacote…</translation>
    </message>
    <message>
        <source>Pitch &amp;tiles...</source>
        <translation>Tiles do ca&amp;mpo…</translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation>Tiles do campo</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Export portable pack...</source>
        <translation>&amp;Exportar pacote portátil…</translation>
    </message>
    <message>
        <source>Export portable pack</source>
        <translation>Exportar pacote portátil</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Col&amp;ar</translation>
    </message>
    <message>
        <source>Add &amp;team (new, nothing replaced)</source>
        <translation>Adicionar &amp;time (novo, sem substituir nenhum)</translation>
    </message>
    <message>
        <source>Add team</source>
        <translation>Adicionar time</translation>
    </message>
    <message>
        <source>Add team (re&amp;place an existing one)</source>
        <translation>Adicionar time (&amp;substituir um existente)</translation>
    </message>
    <message>
        <source>Add &amp;stadium</source>
        <translation>Adicionar estádi&amp;o</translation>
    </message>
    <message>
        <source>Add stadium</source>
        <translation>Adicionar estádio</translation>
    </message>
    <message>
        <source>Dup&amp;licate selection</source>
        <translation>Duplicar se&amp;leção</translation>
    </message>
    <message>
        <source>&amp;Delete selection</source>
        <translation>E&amp;xcluir seleção</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Check pack</source>
        <translation>Verificar pacote</translation>
    </message>
    <message>
        <source>What the &amp;cartridge can and cannot do</source>
        <translation>O que o &amp;cartucho pode e não pode fazer</translation>
    </message>
    <message>
        <source>&amp;Go to item...</source>
        <translation>&amp;Ir para item…</translation>
    </message>
    <message>
        <source>&amp;Find a command...</source>
        <translation>&amp;Procurar um comando…</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;Next area</source>
        <translation>Próxima á&amp;rea</translation>
    </message>
    <message>
        <source>&amp;Previous area</source>
        <translation>Área a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Test in game</source>
        <translation>&amp;Testar no jogo</translation>
    </message>
    <message>
        <source>Test in game</source>
        <translation>Testar no jogo</translation>
    </message>
    <message>
        <source>&amp;Stop test</source>
        <translation>&amp;Parar teste</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Parar teste</translation>
    </message>
    <message>
        <source>Create editable &amp;artwork</source>
        <translation>Criar &amp;arte editável</translation>
    </message>
    <message>
        <source>Create editable artwork</source>
        <translation>Criar arte editável</translation>
    </message>
    <message>
        <source>Recompile &amp;pitch maps</source>
        <translation>Recompilar os ma&amp;pas do campo</translation>
    </message>
    <message>
        <source>Recompile pitch maps</source>
        <translation>Recompilar os mapas do campo</translation>
    </message>
    <message>
        <source>Attach artwork &amp;manifest…</source>
        <translation>Anexar &amp;manifesto da arte…</translation>
    </message>
    <message>
        <source>Attach artwork manifest…</source>
        <translation>Anexar manifesto da arte…</translation>
    </message>
    <message>
        <source>&amp;Import tile atlas…</source>
        <translation>&amp;Importar atlas de tiles…</translation>
    </message>
    <message>
        <source>Import tile atlas…</source>
        <translation>Importar atlas de tiles…</translation>
    </message>
    <message>
        <source>Pre&amp;view compiled stadium</source>
        <translation>Pré-&amp;visualizar estádio compilado</translation>
    </message>
    <message>
        <source>Preview compiled stadium</source>
        <translation>Pré-visualizar estádio compilado</translation>
    </message>
    <message>
        <source>Choose the &amp;game...</source>
        <translation>Escolher o &amp;jogo…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Stadium</source>
        <translation>E&amp;stádio</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>kavra::app::DiskWatch</name>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window (process %2).</source>
        <translation>%1 está aberto em outra janela do KAVRA Mod Studio (processo %2).</translation>
    </message>
    <message>
        <source>%1 is open in another KAVRA Mod Studio window.</source>
        <translation>%1 está aberto em outra janela do KAVRA Mod Studio.</translation>
    </message>
    <message>
        <source>Two windows saving one file overwrite each other&apos;s changes. Open it here read-only (Save then asks for another name), or switch to the window that has it?</source>
        <translation>Duas janelas salvando o mesmo arquivo sobrescrevem as alterações uma da outra. Abri-lo aqui somente para leitura (Salvar então pedirá outro nome) ou mudar para a janela que o tem aberto?</translation>
    </message>
    <message>
        <source>Open &amp;read-only</source>
        <translation>Abrir somente para &amp;leitura</translation>
    </message>
    <message>
        <source>&amp;Switch to that window</source>
        <translation>&amp;Mudar para essa janela</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Asked the window that has %1 to come forward (if hidden, see the task bar).</source>
        <translation>A janela que tem %1 foi chamada para a frente (se estiver oculta, veja a barra de tarefas).</translation>
    </message>
    <message>
        <source>Cannot reach the window that has %1: %2</source>
        <translation>Não foi possível alcançar a janela que tem %1: %2</translation>
    </message>
    <message>
        <source>Another KAVRA Mod Studio window asked for %1: it is open here.</source>
        <translation>Outra janela do KAVRA Mod Studio pediu %1: ele está aberto aqui.</translation>
    </message>
    <message>
        <source>%1 is back on disk as this window last saw it.</source>
        <translation>%1 está de volta no disco como esta janela o viu pela última vez.</translation>
    </message>
    <message>
        <source>%1 is gone from disk; the pack stays open, unsaved. Save writes it again.</source>
        <translation>%1 sumiu do disco; o pacote continua aberto, sem salvar. Salvar o grava de novo.</translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk.</source>
        <translation>%1 recarregado: ele mudou no disco.</translation>
    </message>
    <message>
        <source>%1 has changed on disk, and this window has unsaved changes too.

Reload it from disk (this window&apos;s changes are kept in the recovery folder and Undo brings them back), keep this window&apos;s version (Save then asks before it overwrites the file), or save this window&apos;s version under another name?</source>
        <translation>%1 mudou no disco, e esta janela também tem alterações não salvas.

Recarregá-lo do disco (as alterações desta janela ficam na pasta de recuperação e Desfazer as traz de volta), manter a versão desta janela (Salvar então pergunta antes de sobrescrever o arquivo) ou salvar a versão desta janela com outro nome?</translation>
    </message>
    <message>
        <source>&amp;Reload from disk</source>
        <translation>&amp;Recarregar do disco</translation>
    </message>
    <message>
        <source>&amp;Keep this version</source>
        <translation>&amp;Manter esta versão</translation>
    </message>
    <message>
        <source>Save this version &amp;as...</source>
        <translation>Salvar esta versão &amp;como…</translation>
    </message>
    <message>
        <source>Reloaded %1; your changes are in the recovery folder and in Undo.</source>
        <translation>%1 recarregado; suas alterações estão na pasta de recuperação e em Desfazer.</translation>
    </message>
    <message>
        <source>Kept this version of %1; Save asks before overwriting the file.</source>
        <translation>Esta versão de %1 foi mantida; Salvar pergunta antes de sobrescrever o arquivo.</translation>
    </message>
    <message>
        <source>%1 changed on disk but cannot be read: %2</source>
        <translation>%1 mudou no disco, mas não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Reloaded %1: it changed on disk, and nothing here was unsaved.</source>
        <translation>%1 recarregado: ele mudou no disco, e nada aqui estava sem salvar.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since this window read it. Saving now overwrites those changes.</source>
        <translation>%1 mudou no disco desde que esta janela o leu. Salvar agora sobrescreve essas alterações.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>%1 holds comments. The game&apos;s pack format has none, so saving drops them from the file.</source>
        <translation>%1 contém comentários. O formato de pacote do jogo não os tem, então salvar os remove do arquivo.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save a &amp;copy...</source>
        <translation>Salvar uma &amp;cópia…</translation>
    </message>
</context>
<context>
    <name>kavra::app::EntryClipboard</name>
    <message>
        <source>The pack has no free added team slot. Which team is %1 to replace?</source>
        <translation>O pacote não tem vaga livre para time adicionado. Qual time %1 deve substituir?</translation>
    </message>
    <message>
        <source>Select a team, a player or a stadium to copy.</source>
        <translation>Selecione um time, um jogador ou um estádio para copiar.</translation>
    </message>
    <message>
        <source>Copied to the clipboard.</source>
        <translation>Copiado para a área de transferência.</translation>
    </message>
    <message>
        <source>The clipboard holds no team, player or stadium.</source>
        <translation>A área de transferência não contém time, jogador nem estádio.</translation>
    </message>
    <message>
        <source>Select the squad slot the player is to take.</source>
        <translation>Selecione a posição do elenco que o jogador deve ocupar.</translation>
    </message>
    <message>
        <source>Paste player %1</source>
        <translation>Colar o jogador %1</translation>
    </message>
    <message>
        <source>Paste team %1</source>
        <translation>Colar o time %1</translation>
    </message>
    <message>
        <source>Paste stadium %1</source>
        <translation>Colar o estádio %1</translation>
    </message>
    <message>
        <source>Pasted %1.</source>
        <translation>%1 colado.</translation>
    </message>
    <message>
        <source>Import from another pack</source>
        <translation>Importar de outro pacote</translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation>Pacote de mod (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation>Não foi possível ler esse pacote:

%1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Stadium: %1</source>
        <translation>Estádio: %1</translation>
    </message>
    <message>
        <source>That pack has no teams or stadiums.</source>
        <translation>Esse pacote não tem times nem estádios.</translation>
    </message>
    <message>
        <source>Which teams and stadiums of %1 are to join this pack?</source>
        <translation>Quais times e estádios de %1 devem entrar neste pacote?</translation>
    </message>
    <message numerus="yes">
        <source>Import %n entries from %1</source>
        <translation>
            <numerusform>Importar %n item de %1</numerusform>
            <numerusform>Importar %n itens de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>These could not be brought in:

%1</source>
        <translation>Estes não puderam ser trazidos:

%1</translation>
    </message>
</context>
<context>
    <name>kavra::app::HelpMenu</name>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Open the &amp;example pack</source>
        <translation>Abrir o pacote de &amp;exemplo</translation>
    </message>
    <message>
        <source>&amp;About KAVRA Mod Studio</source>
        <translation>&amp;Sobre o KAVRA Mod Studio</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
</context>
<context>
    <name>kavra::app::HistoryView</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Edit steps</source>
        <translation>Passos de edição</translation>
    </message>
    <message>
        <source>Older steps dropped</source>
        <translation>Etapas mais antigas descartadas</translation>
    </message>
    <message>
        <source>Pack as opened</source>
        <translation>Pacote como foi aberto</translation>
    </message>
    <message>
        <source>  — saved</source>
        <translation>  — salvo</translation>
    </message>
    <message>
        <source>The pack is here</source>
        <translation>Estado atual do pacote</translation>
    </message>
    <message>
        <source>Click to undo or redo to here</source>
        <translation>Clique para desfazer ou refazer até aqui</translation>
    </message>
    <message numerus="yes">
        <source>%n older step(s) were dropped to keep the history within its memory budget.</source>
        <translation>
            <numerusform>%n etapa mais antiga foi descartada para manter o histórico dentro do seu limite de memória.</numerusform>
            <numerusform>%n etapas mais antigas foram descartadas para manter o histórico dentro do seu limite de memória.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kavra::app::ImportDialog</name>
    <message>
        <source>Import from cartridge</source>
        <translation>Importar do cartucho</translation>
    </message>
    <message>
        <source>Ticking a team brings its twenty players across with their positions, appearance and ratings, plus its shape and its colours.</source>
        <translation>Marcar um time traz os seus vinte jogadores com posições, aparência e notas, além do esquema e das cores.</translation>
    </message>
    <message>
        <source>%1 %2 x %3 yards</source>
        <translation>%1 %2 × %3 jardas</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Estádios</translation>
    </message>
    <message>
        <source>Select all teams</source>
        <translation>Selecionar todos os times</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Imported %1 team(s) and %2 stadium(s).</source>
        <translation>%1 time(s) e %2 estádio(s) importados.</translation>
    </message>
</context>
<context>
    <name>kavra::app::LiveCheck</name>
    <message>
        <source>Below: %1.</source>
        <translation>Abaixo: %1.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Open the check window</source>
        <translation>Abrir a janela de verificação</translation>
    </message>
</context>
<context>
    <name>kavra::app::Locator</name>
    <message>
        <source>Locator</source>
        <translation>Localizador</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Go to item</source>
        <translation>Ir para item</translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation>Procurar um comando</translation>
    </message>
    <message>
        <source>Name, id (t12, s9), team and shirt number, or ! for the findings</source>
        <translation>Nome, id (t12, s9), time e número da camisa, ou ! para os achados</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Estádios</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
</context>
<context>
    <name>kavra::app::ManualWindow</name>
    <message>
        <source>The manual is not installed: there is none in %1.</source>
        <translation>O manual não está instalado: não há nenhum em %1.</translation>
    </message>
    <message>
        <source>Cannot read the manual:

%1</source>
        <translation>Não foi possível ler o manual:

%1</translation>
    </message>
    <message>
        <source>The example pack is not installed: %1 is missing.</source>
        <translation>O pacote de exemplo não está instalado: %1 não existe.</translation>
    </message>
    <message>
        <source>%1 manual</source>
        <translation>Manual do %1</translation>
    </message>
    <message>
        <source>Manual text</source>
        <translation>Texto do manual</translation>
    </message>
    <message>
        <source>Close the manual</source>
        <translation>Fechar o manual</translation>
    </message>
</context>
<context>
    <name>kavra::app::PaneTexts</name>
    <message>
        <source>Pack</source>
        <translation>Pacote</translation>
    </message>
    <message>
        <source>Edit %1 › %2</source>
        <translation>Editar %1 › %2</translation>
    </message>
    <message>
        <source>What that dialog was for is gone from the pack; nothing was changed.</source>
        <translation>Aquilo a que a caixa de diálogo se referia não está mais no pacote; nada foi alterado.</translation>
    </message>
    <message>
        <source>What the Mods page shows, and what the saved list remembers. Changing the name loses the tick next to it.</source>
        <translation>O que a página Mods mostra e o que a lista salva guarda. Mudar o nome faz perder a marca ao lado dele.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Pacote sem título</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Stadium slots</source>
        <translation>Vagas de estádio</translation>
    </message>
    <message>
        <source>The cartridge ships 8. Raise this and its tables are relocated so more will fit - up to %1.</source>
        <translation>O cartucho traz 8. Aumente este valor e as tabelas dele são realocadas para caber mais, até %1.</translation>
    </message>
    <message>
        <source>stadium_count</source>
        <translation>stadium_count</translation>
    </message>
    <message>
        <source>0 leaves the cartridge&apos;s eight</source>
        <translation>0 mantém os oito do cartucho</translation>
    </message>
    <message>
        <source>Show the seventh group even if this pack adds no teams</source>
        <translation>Mostrar o sétimo grupo mesmo que este pacote não adicione times</translation>
    </message>
    <message>
        <source>This pack adds %1 team(s) and replaces %2.</source>
        <translation>Este pacote adiciona %1 time(s) e substitui %2.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>A pack can replace any of the 36 squads, and add up to %1 more. An added team takes one of the seventh group&apos;s cells and nothing is replaced.</source>
        <translation>Um pacote pode substituir qualquer um dos 36 elencos e adicionar até mais %1. Um time adicionado ocupa uma das casas do sétimo grupo e não substitui nenhum.</translation>
    </message>
    <message>
        <source>Add a new team</source>
        <translation>Adicionar um time novo</translation>
    </message>
    <message>
        <source>Replace an existing team</source>
        <translation>Substituir um time existente</translation>
    </message>
    <message>
        <source>Stadiums</source>
        <translation>Estádios</translation>
    </message>
    <message>
        <source>Replace any of the eight, or raise stadium_count on the Pack page and add more. A ground you name gets a plate the game draws for it.</source>
        <translation>Substitua qualquer um dos oito ou aumente stadium_count na página Pacote e adicione mais. Um estádio com nome ganha uma placa que o jogo desenha para ele.</translation>
    </message>
    <message>
        <source>Add a stadium</source>
        <translation>Adicionar um estádio</translation>
    </message>
    <message>
        <source>the goalkeeper</source>
        <translation>o goleiro</translation>
    </message>
    <message>
        <source>the reserve keeper</source>
        <translation>o goleiro reserva</translation>
    </message>
    <message>
        <source>one of the starting eleven</source>
        <translation>um dos onze titulares</translation>
    </message>
    <message>
        <source>a substitute</source>
        <translation>um reserva</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Chute</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Inteligência</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>Drible</translation>
    </message>
    <message>
        <source>Jumping</source>
        <translation>Impulsão</translation>
    </message>
    <message>
        <source>Stamina</source>
        <translation>Resistência</translation>
    </message>
    <message>
        <source>Goalkeeping</source>
        <translation>Habilidade de goleiro</translation>
    </message>
    <message>
        <source>stored as %1   (%2-%3)</source>
        <translation>gravado como %1   (%2-%3)</translation>
    </message>
    <message>
        <source>not written to the cartridge</source>
        <translation>não é gravado no cartucho</translation>
    </message>
    <message>
        <source>%1 *</source>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>%1 scale</source>
        <translation>Controle de %1</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>Barra de %1</translation>
    </message>
    <message>
        <source>%1 %2, stored as %3 (%4–%5)</source>
        <translation>%1 %2, gravado como %3 (%4–%5)</translation>
    </message>
    <message>
        <source>%1 %2, not written to the cartridge</source>
        <translation>%1 %2, não é gravado no cartucho</translation>
    </message>
    <message>
        <source>Slot %1 - %2</source>
        <translation>Vaga %1 - %2</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>sem nome</translation>
    </message>
    <message>
        <source>Position in the squad decides who this is: slot %1 is %2. The shirt number is only a label.</source>
        <translation>A vaga no elenco decide quem ele é: a vaga %1 é %2. O número da camisa é só um rótulo.</translation>
    </message>
    <message>
        <source>cannot be shown: %1</source>
        <translation>não pode ser exibida: %1</translation>
    </message>
    <message>
        <source>%1 characters, letters and spaces</source>
        <translation>%1 caracteres, letras e espaços</translation>
    </message>
    <message>
        <source>Shirt number</source>
        <translation>Número da camisa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>One byte, and it is not what its name says. The top half picks the palette the sprite is drawn with - dark hair or fair, and nothing else the strip survives. The bottom half changes nothing in a match, though the cartridge varies it from 0 to 13. Measured by setting it and looking; the pictures are that player with that value.</source>
        <translation>Um byte, e ele não é o que o nome diz. A metade de cima escolhe a paleta com que o sprite é desenhado: cabelo escuro ou claro, e nada mais que sobre além do uniforme. A metade de baixo não muda nada numa partida, embora o cartucho a varie de 0 a 13. Medido definindo o valor e olhando; as imagens são esse jogador com esse valor.</translation>
    </message>
    <message>
        <source>Appearance picture</source>
        <translation>Imagem da aparência</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>The player&apos;s sprite with appearance %1: %2</source>
        <translation>O sprite do jogador com aparência %1: %2</translation>
    </message>
    <message>
        <source>Hair colour</source>
        <translation>Cor do cabelo</translation>
    </message>
    <message>
        <source>0 dark, 1 fair; 2 and 3 break the sprite</source>
        <translation>0 escuro, 1 claro; 2 e 3 quebram o sprite</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sem uso</translation>
    </message>
    <message>
        <source>kept so a squad round-trips; nothing reads it</source>
        <translation>mantido para que o elenco volte intacto; nada o lê</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>A rating is 0-99 in the pack and four bits in the cartridge, and only 2-9 of those are used. The pale band behind each bar is the range that stores as the same value - two players inside one band play identically.</source>
        <translation>Uma nota vai de 0 a 99 no pacote e ocupa quatro bits no cartucho, dos quais só de 2 a 9 são usados. A faixa clara atrás de cada barra é o intervalo gravado como o mesmo valor: dois jogadores dentro de uma faixa jogam igual.</translation>
    </message>
    <message>
        <source>ratings</source>
        <translation>atributos</translation>
    </message>
    <message>
        <source>Stadium - %1</source>
        <translation>Estádio - %1</translation>
    </message>
    <message>
        <source>Replaces %1 (%2 x %3 yards).</source>
        <translation>Substitui %1 (%2 × %3 jardas).</translation>
    </message>
    <message>
        <source>An added slot. Raise stadium_count on the Pack page to at least %1 or this ground is refused.</source>
        <translation>Uma vaga adicionada. Aumente stadium_count na página Pacote para pelo menos %1, senão este estádio é recusado.</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Vaga</translation>
    </message>
    <message>
        <source>what the pre-match screen prints (%1 characters)</source>
        <translation>o que a tela antes da partida mostra (%1 caracteres)</translation>
    </message>
    <message>
        <source>Plate name</source>
        <translation>Nome da placa</translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1)</source>
        <translation>o que a placa da tela de seleção mostra (%1)</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Display yards shown on the game screens. Use the independent geometry controls below to change the playable pitch in engine units.</source>
        <translation>Jardas exibidas nas telas do jogo. Para mudar o campo jogável em unidades do motor, use os controles de geometria independentes abaixo.</translation>
    </message>
    <message>
        <source>The pitch drawn %1 yards long and %2 wide</source>
        <translation>O campo desenhado com %1 jardas de comprimento e %2 de largura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>%1-%2 yards; 0 keeps the cartridge&apos;s</source>
        <translation>%1-%2 jardas; 0 mantém as do cartucho</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Stadium pages</source>
        <translation>Páginas do estádio</translation>
    </message>
    <message>
        <source>Native y</source>
        <translation>y nativo</translation>
    </message>
    <message>
        <source>This is an all-star side: it picks its players from its group when the match loads, so a squad here is refused. Use &apos;Add as a new team&apos; instead.</source>
        <translation>Este é um time de astros: ele escolhe os jogadores do seu grupo quando a partida carrega, por isso um elenco aqui é recusado. Use &quot;Adicionar como time novo&quot;.</translation>
    </message>
    <message>
        <source>This team shares its strip with others, so recolouring it recolours them too.</source>
        <translation>Este time compartilha o uniforme com outros; mudar as cores dele muda as deles também.</translation>
    </message>
    <message>
        <source>Shirt colour</source>
        <translation>Cor da camisa</translation>
    </message>
    <message>
        <source>Shirt colour sample</source>
        <translation>Amostra da cor da camisa</translation>
    </message>
    <message>
        <source>Pick the shirt colour</source>
        <translation>Escolher a cor da camisa</translation>
    </message>
    <message>
        <source>Shorts colour</source>
        <translation>Cor do calção</translation>
    </message>
    <message>
        <source>Shorts colour sample</source>
        <translation>Amostra da cor do calção</translation>
    </message>
    <message>
        <source>Pick the shorts colour</source>
        <translation>Escolher a cor do calção</translation>
    </message>
    <message>
        <source>Socks colour</source>
        <translation>Cor dos meiões</translation>
    </message>
    <message>
        <source>Socks colour sample</source>
        <translation>Amostra da cor dos meiões</translation>
    </message>
    <message>
        <source>Pick the socks colour</source>
        <translation>Escolher a cor dos meiões</translation>
    </message>
    <message>
        <source>Pick...</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Shows %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>Shows white: the field holds no colour</source>
        <translation>Mostra branco: o campo não contém cor</translation>
    </message>
    <message>
        <source>%1 lies outside the pack&apos;s folder, where the game cannot load it. Copy it into the pack&apos;s folder as %2?</source>
        <translation>%1 está fora da pasta do pacote, onde o jogo não consegue carregá-lo. Copiá-lo para a pasta do pacote como %2?</translation>
    </message>
    <message>
        <source>The pack&apos;s folder already holds another %1; rename the picture and choose it again.</source>
        <translation>A pasta do pacote já contém outro %1; renomeie a imagem e escolha-a novamente.</translation>
    </message>
    <message>
        <source>Squad photograph</source>
        <translation>Foto do time</translation>
    </message>
    <message>
        <source>A 32-bit .bmp beside the pack. Any size; it is sampled into the 96x72 the frame leaves.</source>
        <translation>Um .bmp de 32 bits junto ao pacote. Qualquer tamanho; ele é amostrado nos 96×72 que a moldura deixa.</translation>
    </message>
    <message>
        <source>Team photograph</source>
        <translation>Foto do time</translation>
    </message>
    <message>
        <source>(none - the cartridge&apos;s own photograph stands)</source>
        <translation>(nenhuma: fica a foto do próprio cartucho)</translation>
    </message>
    <message>
        <source>(not found beside the pack yet)</source>
        <translation>(ainda não encontrada junto ao pacote)</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>não foi possível ler: %1</translation>
    </message>
    <message>
        <source>%1 (%2 x %3) as the game will show it</source>
        <translation>%1 (%2 x %3) como o jogo o mostrará</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>32-bit bitmap (*.bmp)</source>
        <translation>Bitmap de 32 bits (*.bmp)</translation>
    </message>
    <message>
        <source>Team - %1</source>
        <translation>Time - %1</translation>
    </message>
    <message>
        <source>Add as a new team - replaces nobody</source>
        <translation>Adicionar como time novo: não substitui ninguém</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>Which team</source>
        <translation>Qual time</translation>
    </message>
    <message>
        <source>Load this team from the cartridge</source>
        <translation>Carregar este time do cartucho</translation>
    </message>
    <message>
        <source>Load %1 from the cartridge</source>
        <translation>Carregar %1 do cartucho</translation>
    </message>
    <message>
        <source>Loaded this team from the cartridge.</source>
        <translation>Este time foi carregado do cartucho.</translation>
    </message>
    <message>
        <source>for the log and this editor</source>
        <translation>para o log e este editor</translation>
    </message>
    <message>
        <source>what the select screen&apos;s plate reads (%1 max)</source>
        <translation>o que a placa da tela de seleção mostra (máx. %1)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Formation picture</source>
        <translation>Imagem da formação</translation>
    </message>
    <message>
        <source>The %1 formation playing %2 on the pitch of %3, one number per player</source>
        <translation>A formação %1 jogando %2 no campo de %3, um número por jogador</translation>
    </message>
    <message>
        <source>%1   printed on screen as %2</source>
        <translation>%1   na tela aparece como %2</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>Formação</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Tática</translation>
    </message>
    <message>
        <source>shifts every line by six</source>
        <translation>desloca cada linha em seis</translation>
    </message>
    <message>
        <source>Pitch: %1</source>
        <translation>Campo: %1</translation>
    </message>
    <message>
        <source>preview pitch</source>
        <translation>campo da prévia</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>One colour per part - the cartridge derives the other two shades. It cannot draw stripes or hoops; those are in the sprite graphics.</source>
        <translation>Uma cor por peça: o cartucho deriva os outros dois tons. Ele não desenha listras nem faixas horizontais; elas estão nos gráficos do sprite.</translation>
    </message>
    <message>
        <source>Strip picture</source>
        <translation>Imagem do uniforme</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>A player in shirt %1, shorts %2 and socks %3</source>
        <translation>Um jogador com camisa %1, calção %2 e meiões %3</translation>
    </message>
    <message>
        <source>Shirt</source>
        <translation>Camisa</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>Calção</translation>
    </message>
    <message>
        <source>Socks</source>
        <translation>Meiões</translation>
    </message>
    <message>
        <source>kit_record</source>
        <translation>kit_record</translation>
    </message>
    <message>
        <source>-1 uses the measured table; only needed for a team it does not cover</source>
        <translation>-1 usa a tabela medida; só é preciso para um time que ela não cobre</translation>
    </message>
    <message>
        <source>beyond the squad&apos;s columns</source>
        <translation>além das colunas do elenco</translation>
    </message>
    <message>
        <source>the slot is the row&apos;s place in the squad; it cannot be typed over</source>
        <translation>a posição é o lugar da linha no elenco; não pode ser digitada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: GK, DF, MF or FW</source>
        <translation>&quot;%1&quot; não é uma posição: GK, DF, MF ou FW</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>This squad has no player in slot %1.</source>
        <translation>Este elenco não tem jogador na posição %1.</translation>
    </message>
    <message>
        <source>Slot %1 is %2.</source>
        <translation>A posição %1 é %2.</translation>
    </message>
    <message>
        <source>%1. Click to sort this view by it: sorting changes only the view, the slot decides who plays.</source>
        <translation>%1. Clique para ordenar esta visão por isso: ordenar muda só a visão, a posição decide quem joga.</translation>
    </message>
    <message>
        <source>beyond the squad</source>
        <translation>além do elenco</translation>
    </message>
    <message>
        <source>this squad has no player in slot %1</source>
        <translation>este elenco não tem jogador na posição %1</translation>
    </message>
    <message>
        <source>Slot %1, %2: %3</source>
        <translation>Posição %1, %2: %3</translation>
    </message>
    <message>
        <source>Squad</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays.</source>
        <translation>Uma linha por posição do elenco; a posição decide quem joga.</translation>
    </message>
    <message>
        <source>No cell could take what was given:

%1</source>
        <translation>Nenhuma célula pôde aceitar o que foi dado:

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) cannot take what was given:

%1

Set the other cells?</source>
        <translation>
            <numerusform>%n célula não pode aceitar o que foi dado:

%1

Preencher as outras células?</numerusform>
            <numerusform>%n células não podem aceitar o que foi dado:

%1

Preencher as outras células?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %1 of %n players of %2</source>
        <translation>
            <numerusform>Definir %1 de %n jogador de %2</numerusform>
            <numerusform>Definir %1 de %n jogadores de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %n cells of the squad of %1</source>
        <translation>
            <numerusform>Definir %n célula do elenco de %1</numerusform>
            <numerusform>Definir %n células do elenco de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cells of the squad of %1</source>
        <translation>
            <numerusform>Limpar %n célula do elenco de %1</numerusform>
            <numerusform>Limpar %n células do elenco de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>This is no table to paste:

%1</source>
        <translation>Isto não é uma tabela para colar:

%1</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n cells into the squad of %1</source>
        <translation>
            <numerusform>Colar %n célula no elenco de %1</numerusform>
            <numerusform>Colar %n células no elenco de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>One row per squad slot; the slot decides who plays, so sorting changes only this view. Type to replace a cell, F2 to edit it, Enter or Tab to move on, Delete to clear it to a new player&apos;s value; several cells take one value at once. Ctrl+C and Ctrl+V copy and paste with spreadsheets; double-click a row to open its player; Ctrl+Tab leaves the table.</source>
        <translation>Uma linha por posição do elenco; a posição decide quem joga, então ordenar muda só esta visão. Digite para substituir uma célula, F2 para editá-la, Enter ou Tab para avançar, Delete para voltá-la ao valor de um jogador novo; várias células recebem um valor de uma vez. Ctrl+C e Ctrl+V copiam e colam com planilhas; clique duas vezes numa linha para abrir seu jogador; Ctrl+Tab sai da tabela.</translation>
    </message>
</context>
<context>
    <name>kavra::app::Panes</name>
    <message>
        <source>Pitch size</source>
        <translation>Tamanho do campo</translation>
    </message>
</context>
<context>
    <name>kavra::app::QtDialogs</name>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Discard the copy</source>
        <translation>Descartar a cópia</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidir depois</translation>
    </message>
</context>
<context>
    <name>kavra::app::RecentAndDrop</name>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
</context>
<context>
    <name>kavra::app::ReportWindow</name>
    <message>
        <source>Check findings</source>
        <translation>Achados da verificação</translation>
    </message>
    <message>
        <source>The pack as it was when checked.</source>
        <translation>O pacote como estava ao ser verificado.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>Check the pack again</source>
        <translation>Verificar o pacote de novo</translation>
    </message>
    <message>
        <source>Check the pack as it is now</source>
        <translation>Verificar o pacote como está agora</translation>
    </message>
    <message>
        <source>Looks good. Nothing here will be silently dropped when the game loads it.</source>
        <translation>Tudo certo. Nada aqui será descartado sem aviso quando o jogo carregar o pacote.</translation>
    </message>
    <message>
        <source>ERROR    </source>
        <translation>ERRO     </translation>
    </message>
    <message>
        <source>warning  </source>
        <translation>aviso    </translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumCanvas</name>
    <message>
        <source>Length handle</source>
        <translation>Alça do comprimento</translation>
    </message>
    <message>
        <source>Width handle</source>
        <translation>Alça da largura</translation>
    </message>
    <message>
        <source>The right goal line. Left and Right change the length by 32 units.</source>
        <translation>A linha de fundo direita. Esquerda e Direita mudam o comprimento em 32 unidades.</translation>
    </message>
    <message>
        <source>The lower touchline. Up and Down change the width by 32 units.</source>
        <translation>A linha lateral de baixo. Cima e Baixo mudam a largura em 32 unidades.</translation>
    </message>
    <message>
        <source>Pitch outline</source>
        <translation>Contorno do campo</translation>
    </message>
    <message>
        <source>The playable pitch with its camera window. Drag the yellow handles, or press Left and Right to change the length and Up and Down to change the width by 32 units.</source>
        <translation>O campo jogável com a sua janela de câmera. Arraste as alças amarelas, ou pressione Esquerda e Direita para mudar o comprimento e Cima e Baixo para mudar a largura em 32 unidades.</translation>
    </message>
    <message>
        <source>Length %1 · the only length this layout takes</source>
        <translation>Comprimento %1 · o único comprimento que este layout aceita</translation>
    </message>
    <message>
        <source>Width %1 · the only width this layout takes</source>
        <translation>Largura %1 · a única largura que este layout aceita</translation>
    </message>
    <message>
        <source>Length %1 · %2 to %3 in steps of 32</source>
        <translation>Comprimento %1 · de %2 a %3 em passos de 32</translation>
    </message>
    <message>
        <source>Width %1 · %2 to %3 in steps of 32</source>
        <translation>Largura %1 · de %2 a %3 em passos de 32</translation>
    </message>
</context>
<context>
    <name>kavra::app::StadiumWorkspace</name>
    <message>
        <source>Length units</source>
        <translation>Comprimento em unidades</translation>
    </message>
    <message>
        <source>Width units</source>
        <translation>Largura em unidades</translation>
    </message>
    <message>
        <source>Min y</source>
        <translation>y mín.</translation>
    </message>
    <message>
        <source>Max y</source>
        <translation>y máx.</translation>
    </message>
    <message>
        <source>Left shear anchor</source>
        <translation>Âncora de cisalhamento esquerda</translation>
    </message>
    <message>
        <source>Max x cap</source>
        <translation>Limite de x máx.</translation>
    </message>
    <message>
        <source>Right shear anchor</source>
        <translation>Âncora de cisalhamento direita</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Arte</translation>
    </message>
    <message>
        <source>Original layout</source>
        <translation>Layout original</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Create independent profile</source>
        <translation>Criar perfil independente</translation>
    </message>
    <message>
        <source>Reset geometry</source>
        <translation>Redefinir geometria</translation>
    </message>
    <message>
        <source>Geometry overlay · drag an edge · 32 engine units per step · dashed box: initial native camera</source>
        <translation>Sobreposição de geometria · arraste uma borda · 32 unidades do motor por passo · caixa tracejada: câmera nativa inicial</translation>
    </message>
    <message>
        <source>No compiled scene shown yet.</source>
        <translation>Nenhuma cena compilada mostrada ainda.</translation>
    </message>
    <message>
        <source>Preview needs updating after edits. Private day/fine backgrounds; test animations in the game.</source>
        <translation>A pré-visualização precisa ser atualizada após edições. Fundos próprios de dia/tempo bom; teste as animações no jogo.</translation>
    </message>
    <message>
        <source>Geometry values validated</source>
        <translation>Valores de geometria validados</translation>
    </message>
    <message>
        <source>Uses the original gameplay layout. Display yards are separate.</source>
        <translation>Usa o layout de jogo original. As jardas exibidas são à parte.</translation>
    </message>
    <message>
        <source>Artwork: %1</source>
        <translation>Arte: %1</translation>
    </message>
    <message>
        <source>template graphics with compiled pitch markings</source>
        <translation>gráficos do modelo com as marcações do campo compiladas</translation>
    </message>
    <message>
        <source>This stadium already has a profile. Reset geometry preserves its artwork.</source>
        <translation>Este estádio já tem um perfil. &quot;Redefinir geometria&quot; preserva a arte dele.</translation>
    </message>
    <message>
        <source>Upload slot</source>
        <translation>Vaga de carga</translation>
    </message>
    <message>
        <source>Palette bank</source>
        <translation>Banco de paletas</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Escala da imagem</translation>
    </message>
    <message>
        <source>Place imported image</source>
        <translation>Posicionar a imagem importada</translation>
    </message>
    <message>
        <source>Layer of the placed image</source>
        <translation>Camada da imagem posicionada</translation>
    </message>
    <message>
        <source>Native x</source>
        <translation>x nativo</translation>
    </message>
    <message>
        <source>Native y</source>
        <translation>y nativo</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Upload atlas</source>
        <translation>Atlas de carga</translation>
    </message>
    <message>
        <source>The decoded tiles the artwork uploads into the cartridge&apos;s slots.</source>
        <translation>Os tiles decodificados que a arte carrega nas vagas do cartucho.</translation>
    </message>
    <message>
        <source>Preview layer</source>
        <translation>Camada da pré-visualização</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinada</translation>
    </message>
    <message>
        <source>Preview region</source>
        <translation>Região da pré-visualização</translation>
    </message>
    <message>
        <source>Whole stadium</source>
        <translation>Estádio inteiro</translation>
    </message>
    <message>
        <source>Initial native camera</source>
        <translation>Câmera nativa inicial</translation>
    </message>
    <message>
        <source>Left goal</source>
        <translation>Gol esquerdo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right goal</source>
        <translation>Gol direito</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Preview zoom</source>
        <translation>Zoom da prévia</translation>
    </message>
    <message>
        <source>Ctrl+wheel over the picture zooms; Ctrl+0 fits it</source>
        <translation>Ctrl+roda sobre a imagem dá zoom; Ctrl+0 a ajusta</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Scene preview area</source>
        <translation>Área da prévia da cena</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Pré-visualização da cena</translation>
    </message>
    <message>
        <source>Fit the scene preview</source>
        <translation>Ajustar a prévia da cena</translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first</source>
        <translation>Salve o pacote e crie um perfil independente primeiro</translation>
    </message>
    <message>
        <source>Attach an authored artwork manifest first</source>
        <translation>Anexe um manifesto de arte próprio primeiro</translation>
    </message>
    <message>
        <source>Save the pack and create an independent profile first.</source>
        <translation>Salve o pacote e crie um perfil independente primeiro.</translation>
    </message>
    <message>
        <source>This stadium already has artwork. Import an atlas to edit it.</source>
        <translation>Este estádio já tem arte. Importe um atlas para editá-la.</translation>
    </message>
    <message>
        <source>Choose your cartridge to initialize template map references.</source>
        <translation>Escolha o seu cartucho para inicializar as referências de mapa do modelo.</translation>
    </message>
    <message>
        <source>Choose authored manifest inside the pack folder</source>
        <translation>Escolher um manifesto próprio dentro da pasta do pacote</translation>
    </message>
    <message>
        <source>Artwork manifest (*.json)</source>
        <translation>Manifesto da arte (*.json)</translation>
    </message>
    <message>
        <source>Choose a manifest inside the pack folder: %1 lies outside %2</source>
        <translation>Escolha um manifesto dentro da pasta do pacote: %1 está fora de %2</translation>
    </message>
    <message>
        <source>Import an 8px tile atlas</source>
        <translation>Importar um atlas de tiles de 8 px</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.jpg *.jpeg *.webp)</source>
        <translation>Imagens (*.png *.bmp *.jpg *.jpeg *.webp)</translation>
    </message>
    <message>
        <source>Enter whole native-pixel coordinates for image placement.</source>
        <translation>Digite coordenadas inteiras em pixels nativos para posicionar a imagem.</translation>
    </message>
    <message>
        <source>Correct artwork resource errors to preview it</source>
        <translation>Corrija os erros nos recursos da arte para pré-visualizá-la</translation>
    </message>
    <message>
        <source>slot%1: %2 tiles / %3</source>
        <translation>vaga %1: %2 tiles / %3</translation>
    </message>
    <message>
        <source>no tiles written yet</source>
        <translation>nenhum tile gravado ainda</translation>
    </message>
    <message>
        <source>Decoded native upload atlas · %1 · %2 local HD tiles</source>
        <translation>Atlas de carga nativo decodificado · %1 · %2 tiles HD locais</translation>
    </message>
    <message>
        <source>Correct the stadium diagnostics before previewing.</source>
        <translation>Corrija os achados do estádio antes de pré-visualizar.</translation>
    </message>
    <message>
        <source>Choose your cartridge to preview template graphics.</source>
        <translation>Escolha o seu cartucho para pré-visualizar os gráficos do modelo.</translation>
    </message>
    <message>
        <source>Compiled %1 · %2 · %3×%4 native pixels. Day/fine static backgrounds.</source>
        <translation>Compilado %1 · %2 · %3×%4 pixels nativos. Fundos estáticos de dia/tempo bom.</translation>
    </message>
    <message>
        <source>%1, fitted</source>
        <translation>%1, ajustado</translation>
    </message>
    <message>
        <source>The compiled %1 scene of %2, %3×%4 native pixels, shown at %5. A click picks the artwork position.</source>
        <translation>A cena compilada %1 de %2, %3×%4 pixels nativos, mostrada em %5. Um clique escolhe a posição da arte.</translation>
    </message>
</context>
<context>
    <name>kavra::app::StatusLine</name>
    <message>
        <source>Ready.</source>
        <translation>Pronto.</translation>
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
        <translation>Verificação - %1</translation>
    </message>
    <message>
        <source>pack</source>
        <translation>pacote</translation>
    </message>
    <message>
        <source>%1 error(s), %2 warning(s).</source>
        <translation>%1 erro(s), %2 aviso(s).</translation>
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
        <translation>O que um pacote pode fazer:

  - substituir por completo qualquer um dos 36 elencos
  - adicionar até %1 times sem substituir nenhum
  - até %2 estádios
  - cores de uniforme, placas de nome e fotos do time

O que ele não pode:

  - mais de 20 jogadores num elenco
  - nomes com mais de %3 caracteres, ou com algarismos ou acentos
  - um elenco para um dos times de astros: eles escolhem os jogadores do seu grupo quando a partida carrega
  - camisas listradas ou com faixas horizontais: um uniforme é uma cor por peça
  - cor de cabelo por jogador: o cartucho não tem esse campo
  - o nome do time no placar da partida, nem a bandeira ao lado dele</translation>
    </message>
    <message>
        <source>Mod pack (*.json)</source>
        <translation>Pacote de mod (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>These files the pack names were not copied beside %1, so the pack there does not find them (only files inside the pack&apos;s folder come along):</source>
        <translation>Estes arquivos que o pacote nomeia não foram copiados ao lado de %1, então o pacote ali não os encontra (só vêm junto os arquivos da pasta do pacote):</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>%1 is already beside the new file, and it is not the file this pack uses.

Replace it with the pack&apos;s own? No keeps the file that is there.</source>
        <translation>%1 já está ao lado do novo arquivo, e não é o arquivo que este pacote usa.

Substituí-lo pelo do pacote? Não mantém o arquivo que está lá.</translation>
    </message>
    <message>
        <source>Cannot copy the files the pack names beside the new file:

%1</source>
        <translation>Não foi possível copiar ao lado do novo arquivo os arquivos que o pacote nomeia:

%1</translation>
    </message>
    <message>
        <source>New pack.</source>
        <translation>Pacote novo.</translation>
    </message>
    <message>
        <source>Open a mod pack</source>
        <translation>Abrir um pacote de mod</translation>
    </message>
    <message>
        <source>Cannot read that pack:

%1</source>
        <translation>Não foi possível ler esse pacote:

%1</translation>
    </message>
    <message>
        <source>Opened %1 read-only: another window has it open.</source>
        <translation>%1 aberto somente para leitura: outra janela o tem aberto.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 aberto</translation>
    </message>
    <message>
        <source>%1 is open read-only here: save it under another name.</source>
        <translation>%1 está aberto aqui somente para leitura: salve-o com outro nome.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>Cannot write it:

%1</source>
        <translation>Não foi possível gravá-lo:

%1</translation>
    </message>
    <message>
        <source>Save the pack</source>
        <translation>Salvar o pacote</translation>
    </message>
    <message>
        <source>Saved %1; 1 file came along</source>
        <translation>%1 salvo; 1 arquivo veio junto</translation>
    </message>
    <message>
        <source>Saved %1; %2 files came along</source>
        <translation>%1 salvo; %2 arquivos vieram junto</translation>
    </message>
    <message>
        <source>; %1 not copied (see the message)</source>
        <translation>; %1 não copiados (veja a mensagem)</translation>
    </message>
    <message>
        <source>Save the changes to this pack first?</source>
        <translation>Salvar as alterações deste pacote primeiro?</translation>
    </message>
    <message>
        <source>Add team %1</source>
        <translation>Adicionar o time %1</translation>
    </message>
    <message>
        <source>Add stadium %1</source>
        <translation>Adicionar o estádio %1</translation>
    </message>
    <message>
        <source>Duplicate team %1</source>
        <translation>Duplicar o time %1</translation>
    </message>
    <message>
        <source>Duplicate stadium %1</source>
        <translation>Duplicar o estádio %1</translation>
    </message>
    <message>
        <source>Remove %1 from the pack?</source>
        <translation>Remover %1 do pacote?</translation>
    </message>
    <message>
        <source>Delete team %1</source>
        <translation>Excluir o time %1</translation>
    </message>
    <message>
        <source>Deleted team %1</source>
        <translation>Time %1 excluído</translation>
    </message>
    <message>
        <source>Delete stadium %1</source>
        <translation>Excluir o estádio %1</translation>
    </message>
    <message>
        <source>Deleted stadium %1</source>
        <translation>Estádio %1 excluído</translation>
    </message>
    <message>
        <source>A squad needs at least one player.</source>
        <translation>Um elenco precisa de pelo menos um jogador.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>%1 excluído</translation>
    </message>
    <message>
        <source>Your Goalvane (USA) dump</source>
        <translation>O seu dump de Goalvane (USA)</translation>
    </message>
    <message>
        <source>SNES cartridge (*.sfc *.smc)</source>
        <translation>Cartucho de SNES (*.sfc *.smc)</translation>
    </message>
    <message>
        <source>Cartridge: %1</source>
        <translation>Cartucho: %1</translation>
    </message>
    <message>
        <source>The cartridge has no team %1.</source>
        <translation>O cartucho não tem o time %1.</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>Abrindo %1…</translation>
    </message>
    <message>
        <source>Pack contents</source>
        <translation>Conteúdo do pacote</translation>
    </message>
    <message>
        <source>Editing pane</source>
        <translation>Painel de edição</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (somente leitura)</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Pacote sem título</translation>
    </message>
    <message>
        <source>Teams (%1)</source>
        <translation>Times (%1)</translation>
    </message>
    <message>
        <source>Stadiums (%1)</source>
        <translation>Estádios (%1)</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir recen&amp;te</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Mais comandos</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Correct the invalid stadium values before exporting or testing.</source>
        <translation>Corrija os valores de estádio inválidos antes de exportar ou testar.</translation>
    </message>
    <message>
        <source>Choose parent folder for portable pack</source>
        <translation>Escolher a pasta onde criar o pacote portátil</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Falha ao exportar: %1</translation>
    </message>
    <message>
        <source>Portable pack exported: %1</source>
        <translation>Pacote portátil exportado: %1</translation>
    </message>
    <message>
        <source>Stop the current test before launching another.</source>
        <translation>Pare o teste atual antes de iniciar outro.</translation>
    </message>
    <message>
        <source>Choose KAVRA Native executable</source>
        <translation>Escolher o executável do KAVRA Native</translation>
    </message>
    <message>
        <source>Choose your cartridge dump</source>
        <translation>Escolher o dump do seu cartucho</translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation>Falha ao preparar o teste: %1</translation>
    </message>
    <message>
        <source>Preparing isolated test…</source>
        <translation>Preparando um teste isolado…</translation>
    </message>
    <message>
        <source>Select a stadium to test it in the game.</source>
        <translation>Selecione um estádio para testá-lo no jogo.</translation>
    </message>
    <message>
        <source>Test runs start %1</source>
        <translation>Os testes iniciam %1</translation>
    </message>
</context>
<context>
    <name>kavra::app::StudioRecovery</name>
    <message>
        <source>No recovery copy</source>
        <translation>Sem cópia de recuperação</translation>
    </message>
    <message>
        <source>Recovery copy status</source>
        <translation>Estado da cópia de recuperação</translation>
    </message>
    <message>
        <source>A recovery copy of the unsaved changes is kept again.</source>
        <translation>Uma cópia de recuperação das alterações não salvas volta a ser mantida.</translation>
    </message>
    <message>
        <source>Cannot keep a recovery copy: </source>
        <translation>Não foi possível manter uma cópia de recuperação: </translation>
    </message>
    <message>
        <source>The unsaved changes have no recovery copy: %1
Save the pack to keep them; a copy is tried again at the next change.</source>
        <translation>As alterações não salvas não têm cópia de recuperação: %1
Salve o pacote para mantê-las; uma nova cópia será tentada na próxima alteração.</translation>
    </message>
    <message>
        <source>Cannot look for recovery copies: </source>
        <translation>Não foi possível procurar cópias de recuperação: </translation>
    </message>
    <message>
        <source>A recovery copy cannot be read:</source>
        <translation>Não foi possível ler uma cópia de recuperação:</translation>
    </message>
    <message>
        <source>%1 recovery copies cannot be read:</source>
        <translation>Não foi possível ler %1 cópias de recuperação:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>Remove it? No keeps it where it is until next time.</source>
        <translation>Removê-la? &quot;Não&quot; a deixa onde está até a próxima vez.</translation>
    </message>
    <message>
        <source>Remove them? No keeps them where they are until next time.</source>
        <translation>Removê-las? &quot;Não&quot; as deixa onde estão até a próxima vez.</translation>
    </message>
    <message>
        <source>Removed the damaged recovery copies.</source>
        <translation>As cópias de recuperação danificadas foram removidas.</translation>
    </message>
    <message>
        <source>Cannot remove %1 of the damaged recovery copies.</source>
        <translation>Não foi possível remover %1 das cópias de recuperação danificadas.</translation>
    </message>
    <message>
        <source>Recover unsaved changes from %1?</source>
        <translation>Recuperar as alterações não salvas de %1?</translation>
    </message>
    <message>
        <source>The pack &quot;%1&quot; was never saved.</source>
        <translation>O pacote &quot;%1&quot; nunca foi salvo.</translation>
    </message>
    <message>
        <source>Untitled Pack</source>
        <translation>Pacote sem título</translation>
    </message>
    <message>
        <source>The pack file cannot be read; this copy may be its only good version. Recovering it lets you save it over the file.</source>
        <translation>Não foi possível ler o arquivo do pacote; esta cópia pode ser a única versão boa dele. Recuperá-la permite salvá-la por cima do arquivo.</translation>
    </message>
    <message>
        <source>The file on disk has changed since this copy was made.</source>
        <translation>O arquivo no disco mudou desde que esta cópia foi feita.</translation>
    </message>
    <message>
        <source>%1 more recovery copies are kept for later.</source>
        <translation>Mais %1 cópias de recuperação ficam guardadas para depois.</translation>
    </message>
    <message>
        <source>Cannot remove the recovery copy </source>
        <translation>Não foi possível remover a cópia de recuperação </translation>
    </message>
    <message>
        <source>Recover unsaved changes</source>
        <translation>Recuperar as alterações não salvas</translation>
    </message>
    <message>
        <source>The recovery copy held no unsaved changes.</source>
        <translation>A cópia de recuperação não tinha alterações não salvas.</translation>
    </message>
    <message>
        <source>Recovered unsaved changes from %1%2.</source>
        <translation>Alterações não salvas recuperadas de %1%2.</translation>
    </message>
    <message>
        <source>; the file on disk is unchanged until you save</source>
        <translation>; o arquivo no disco não muda até você salvar</translation>
    </message>
</context>
<context>
    <name>kavra::app::TestRunController</name>
    <message>
        <source> · Log: %1</source>
        <translation> · Log: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Cannot start a thread for the test preparation</source>
        <translation>Não foi possível iniciar uma thread para preparar o teste</translation>
    </message>
    <message>
        <source>Test preparation failed: %1</source>
        <translation>Falha ao preparar o teste: %1</translation>
    </message>
</context>
<context>
    <name>kavra::app::TileCanvas</name>
    <message>
        <source>Tiles</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>The pitch tiles of the dump, sixteen to a row. Click a tile or move with the arrow keys to select it; replaced tiles are outlined in green.</source>
        <translation>Os tiles do campo do dump, dezesseis por linha. Clique num tile ou use as setas para selecioná-lo; os tiles substituídos têm contorno verde.</translation>
    </message>
    <message>
        <source>grass %1%</source>
        <translation>grama %1%</translation>
    </message>
    <message>
        <source>%1, replaced by the pack</source>
        <translation>%1, substituído pelo pacote</translation>
    </message>
</context>
<context>
    <name>kavra::app::TileDialog</name>
    <message>
        <source>Run the game with --dump-tiles &lt;folder&gt; to collect the tiles of whatever it drew, then replace the ones you want. A replacement can be any size the game will take: square, a multiple of 8, up to 512. Four times is the usual choice.</source>
        <translation>Execute o jogo com --dump-tiles &lt;pasta&gt; para coletar os tiles de tudo o que ele desenhar e depois substitua os que quiser. Um substituto pode ter qualquer tamanho que o jogo aceite: quadrado, múltiplo de 8, até 512. O comum é quatro vezes.</translation>
    </message>
    <message>
        <source>Pitch tiles</source>
        <translation>Tiles do campo</translation>
    </message>
    <message>
        <source>Open tile dump...</source>
        <translation>Abrir dump de tiles…</translation>
    </message>
    <message>
        <source>Pack folder...</source>
        <translation>Pasta do pacote…</translation>
    </message>
    <message>
        <source>Pitch tiles only</source>
        <translation>Só tiles do campo</translation>
    </message>
    <message>
        <source>Enlarge 4x into pack</source>
        <translation>Ampliar 4× no pacote</translation>
    </message>
    <message>
        <source>Replace with image...</source>
        <translation>Substituir por imagem…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>no dump</source>
        <translation>sem dump</translation>
    </message>
    <message>
        <source>no pack</source>
        <translation>sem pacote</translation>
    </message>
    <message>
        <source>The --dump-tiles folder</source>
        <translation>A pasta de --dump-tiles</translation>
    </message>
    <message>
        <source>No tiles in that folder.</source>
        <translation>Não há tiles nessa pasta.</translation>
    </message>
    <message>
        <source>Where the pack goes - a folder under mods/</source>
        <translation>Onde fica o pacote: uma pasta dentro de mods/</translation>
    </message>
    <message>
        <source>Pick a tile first.</source>
        <translation>Escolha um tile primeiro.</translation>
    </message>
    <message>
        <source>The picture to use</source>
        <translation>A imagem a usar</translation>
    </message>
    <message>
        <source>Images (*.png *.bmp *.gif *.jpg *.jpeg)</source>
        <translation>Imagens (*.png *.bmp *.gif *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Tile %1 replaced.</source>
        <translation>Tile %1 substituído.</translation>
    </message>
    <message>
        <source>Tile %1 enlarged into the pack.</source>
        <translation>Tile %1 ampliado no pacote.</translation>
    </message>
</context>
<context>
    <name>kavra::app::TreeFilter</name>
    <message>
        <source>Filter the tree</source>
        <translation>Filtrar a árvore</translation>
    </message>
    <message>
        <source>Filter (Ctrl+K to go to an item)</source>
        <translation>Filtro (Ctrl+K para ir a um item)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
</context>
<context>
    <name>kavra::app::WholeSpinBox</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Digite um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>The pack holds %1.</source>
        <translation>O pacote guarda %1.</translation>
    </message>
</context>
</TS>
