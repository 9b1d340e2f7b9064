<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Quillmoor</name>
    <message>
        <source>ID %1 already has a record. Add another?</source>
        <translation>O ID %1 já tem um registro. Adicionar outro?</translation>
    </message>
    <message>
        <source>This file is in the program&apos;s work folder, which is emptied after each save. Copy it to another folder and open it from there.</source>
        <translation>Este arquivo está na pasta de trabalho do programa, que é esvaziada depois de cada salvamento. Copie-o para outra pasta e abra-o de lá.</translation>
    </message>
    <message>
        <source>The work folder is missing, so nothing can be opened or saved:</source>
        <translation>A pasta de trabalho não existe, então nada pode ser aberto nem salvo:</translation>
    </message>
    <message>
        <source>The file could not be copied into the work folder:</source>
        <translation>Não foi possível copiar o arquivo para a pasta de trabalho:</translation>
    </message>
    <message>
        <source>An old file in the work folder could not be deleted:</source>
        <translation>Não foi possível excluir um arquivo antigo da pasta de trabalho:</translation>
    </message>
    <message>
        <source>The compression tool was not found:</source>
        <translation>A ferramenta de compressão não foi encontrada:</translation>
    </message>
    <message>
        <source>The compression tool cannot be run:</source>
        <translation>A ferramenta de compressão não pode ser executada:</translation>
    </message>
    <message>
        <source>The compression tool could not expand the file.</source>
        <translation>A ferramenta de compressão não conseguiu descompactar o arquivo.</translation>
    </message>
    <message>
        <source>The compression tool could not compress the table.</source>
        <translation>A ferramenta de compressão não conseguiu compactar a tabela.</translation>
    </message>
    <message>
        <source>It ran too long and was stopped.</source>
        <translation>Demorou demais e foi interrompida.</translation>
    </message>
    <message>
        <source>It stopped abnormally.</source>
        <translation>Parou de forma anormal.</translation>
    </message>
    <message>
        <source>The compression tool wrote no file:</source>
        <translation>A ferramenta de compressão não gravou nenhum arquivo:</translation>
    </message>
    <message>
        <source>The file could not be opened as a relink table.</source>
        <translation>Não foi possível abrir o arquivo como tabela de relink.</translation>
    </message>
    <message>
        <source>The file holds no records.</source>
        <translation>O arquivo não contém registros.</translation>
    </message>
    <message>
        <source>Error Save</source>
        <translation>Erro ao salvar</translation>
    </message>
    <message>
        <source>The compression tool&apos;s output did not expand back to the same table:</source>
        <translation>A saída da ferramenta de compressão não descompacta de volta para a mesma tabela:</translation>
    </message>
    <message>
        <source>The file could not be replaced; it is as it was before this save:</source>
        <translation>Não foi possível substituir o arquivo; ele está como antes deste salvamento:</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</source>
        <translation>
            <numerusform>%1 tem mais %n nome (link físico) neste disco. Salvar dá a este nome a nova tabela; o outro nome mantém o conteúdo antigo. Salvar mesmo assim?</numerusform>
            <numerusform>%1 tem mais %n nomes (links físicos) neste disco. Salvar dá a este nome a nova tabela; os outros nomes mantêm o conteúdo antigo. Salvar mesmo assim?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 foi alterado no disco desde que foi aberto. Sobrescrevê-lo?</translation>
    </message>
    <message>
        <source>This is no longer a plain file (it is now a folder, a device or a pipe), so it was not overwritten:</source>
        <translation>Este não é mais um arquivo comum (agora é uma pasta, um dispositivo ou um pipe), então não foi sobrescrito:</translation>
    </message>
    <message>
        <source>The file was not saved.</source>
        <translation>O arquivo não foi salvo.</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 não foi salvo.</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Nationals</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Clube</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>First sound</source>
        <translation>Primeiro som</translation>
    </message>
    <message>
        <source>Second-name sound</source>
        <translation>Som do segundo nome</translation>
    </message>
    <message>
        <source>Other-sounds ID</source>
        <translation>ID dos outros sons</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Campo 2</translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation>Campo 3</translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation>Campo 4</translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation>Campo 5</translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation>Campo 6</translation>
    </message>
    <message>
        <source>Field 7</source>
        <translation>Campo 7</translation>
    </message>
    <message>
        <source>Field 8</source>
        <translation>Campo 8</translation>
    </message>
    <message>
        <source>Field 9</source>
        <translation>Campo 9</translation>
    </message>
    <message>
        <source>Field 10</source>
        <translation>Campo 10</translation>
    </message>
    <message>
        <source>Field 11</source>
        <translation>Campo 11</translation>
    </message>
    <message>
        <source>Field 12</source>
        <translation>Campo 12</translation>
    </message>
    <message numerus="yes">
        <source>ID %1 has %n records.</source>
        <translation>
            <numerusform>O ID %1 tem %n registro.</numerusform>
            <numerusform>O ID %1 tem %n registros.</numerusform>
        </translation>
    </message>
    <message>
        <source>No team name gives ID %1.</source>
        <translation>Nenhum nome de time dá o ID %1.</translation>
    </message>
    <message>
        <source>Sound %1 is also used by the record of ID %2.</source>
        <translation>O som %1 também é usado pelo registro do ID %2.</translation>
    </message>
    <message>
        <source>Table - Quillmoor</source>
        <translation>Tabela - Quillmoor</translation>
    </message>
    <message>
        <source>Filter by team name or number</source>
        <translation>Filtrar por nome do time ou número</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln records shown</source>
        <translation>
            <numerusform>Exibindo %1 de %Ln registro</numerusform>
            <numerusform>Exibindo %1 de %Ln registros</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>&amp;Export the table...</source>
        <translation>&amp;Exportar a tabela...</translation>
    </message>
    <message>
        <source>Export the &amp;changes...</source>
        <translation>Exportar as &amp;alterações...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>C&amp;olunas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>F&amp;iltrar</translation>
    </message>
    <message>
        <source>Nothing was pasted: &quot;%1&quot; is not a whole number from -32768 to 32767 (%2 of the record of ID %3).</source>
        <translation>Nada foi colado: “%1” não é um número inteiro de -32768 a 32767 (%2 do registro do ID %3).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block reaches the column &quot;%1&quot;, which cannot be changed here.</source>
        <translation>Nada foi colado: o bloco chega à coluna “%1”, que não pode ser alterada aqui.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 wide, but only %n columns are shown from the current one on.</source>
        <translation>
            <numerusform>Nada foi colado: o bloco tem %1 de largura, mas a partir da atual só é exibida %n coluna.</numerusform>
            <numerusform>Nada foi colado: o bloco tem %1 de largura, mas a partir da atual só são exibidas %n colunas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 high, but only %n rows are shown from the current one on.</source>
        <translation>
            <numerusform>Nada foi colado: o bloco tem %1 de altura, mas a partir da atual só é exibida %n linha.</numerusform>
            <numerusform>Nada foi colado: o bloco tem %1 de altura, mas a partir da atual só são exibidas %n linhas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n coluna</numerusform>
            <numerusform>%n colunas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the table as CSV</source>
        <translation>Exportar a tabela como CSV</translation>
    </message>
    <message>
        <source>Export the changes since the file was opened as CSV</source>
        <translation>Exportar como CSV as alterações desde a abertura do arquivo</translation>
    </message>
    <message>
        <source>Import a CSV file</source>
        <translation>Importar um arquivo CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>No record differs from the file as opened, so nothing was exported.</source>
        <translation>Nenhum registro difere do arquivo como foi aberto, então nada foi exportado.</translation>
    </message>
    <message>
        <source>The CSV file could not be written:</source>
        <translation>Não foi possível gravar o arquivo CSV:</translation>
    </message>
    <message>
        <source>The CSV file could not be read:</source>
        <translation>Não foi possível ler o arquivo CSV:</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>O arquivo é maior que 64 MiB.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nada foi importado.</translation>
    </message>
    <message>
        <source>The CSV file changes nothing in the table:</source>
        <translation>O arquivo CSV não altera nada na tabela:</translation>
    </message>
    <message>
        <source>The table changed while the preview was open, so nothing was imported. Import the file again to see what it would change now.</source>
        <translation>A tabela mudou enquanto a prévia estava aberta, então nada foi importado. Importe o arquivo novamente para ver o que ele mudaria agora.</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Prévia da importação</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %Ln records and adds %2.</source>
        <translation>
            <numerusform>%1 altera %Ln registro e adiciona %2.</numerusform>
            <numerusform>%1 altera %Ln registros e adiciona %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Antigo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>added</source>
        <translation>adicionado</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Restaurar alterações</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Co&amp;mmentary folder…</source>
        <translation>&amp;Pasta dos comentários…</translation>
    </message>
    <message>
        <source>Commentary folder</source>
        <translation>Pasta dos comentários</translation>
    </message>
    <message>
        <source>Commentary folder: %1</source>
        <translation>Pasta dos comentários: %1</translation>
    </message>
    <message>
        <source>No commentary folder</source>
        <translation>Nenhuma pasta dos comentários</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>So&amp;ns</translation>
    </message>
    <message>
        <source>Sound Numbers</source>
        <translation>Números dos sons</translation>
    </message>
    <message>
        <source>Play &amp;First Sound</source>
        <translation>Tocar o p&amp;rimeiro som</translation>
    </message>
    <message>
        <source>Play &amp;Second-Name Sound</source>
        <translation>Tocar o som do &amp;segundo nome</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Tocar %1</translation>
    </message>
    <message>
        <source>Play (no sound number)</source>
        <translation>Tocar (sem número de som)</translation>
    </message>
    <message>
        <source>Use Next Free Number (%1)</source>
        <translation>Usar o próximo número livre (%1)</translation>
    </message>
    <message>
        <source>There is no sound number to play.</source>
        <translation>Não há número de som para tocar.</translation>
    </message>
    <message>
        <source>The value %1 names no sound file.</source>
        <translation>O valor %1 não indica nenhum arquivo de som.</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Mapa:</translation>
    </message>
    <message>
        <source>Working Files </source>
        <translation>Arquivos de trabalho </translation>
    </message>
    <message>
        <source>Files of the Commentary </source>
        <translation>Arquivos dos comentários </translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Buscar..</translation>
    </message>
    <message>
        <source>The team list is missing or empty, so teams cannot be picked by name. Pick records in the ID list instead:</source>
        <translation>A lista de times não existe ou está vazia, então os times não podem ser escolhidos pelo nome. Escolha os registros na lista de IDs:</translation>
    </message>
    <message>
        <source>The team list is larger than 1 MiB and was not read:</source>
        <translation>A lista de times é maior que 1 MiB e não foi lida:</translation>
    </message>
    <message>
        <source>The team list has a line longer than 1,024 characters and was not read:</source>
        <translation>A lista de times tem uma linha com mais de 1.024 caracteres e não foi lida:</translation>
    </message>
    <message>
        <source>The value box &quot;%1&quot; holds no whole number. Type a number from -32768 to 32767, then save again.</source>
        <translation>A caixa de valor “%1” não contém um número inteiro. Digite um número de -32768 a 32767 e salve novamente.</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabela</translation>
    </message>
    <message>
        <source>&amp;Export the table as CSV...</source>
        <translation>&amp;Exportar a tabela como CSV...</translation>
    </message>
    <message>
        <source>Export the &amp;changes as CSV...</source>
        <translation>Exportar as &amp;alterações como CSV...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importar CSV...</translation>
    </message>
    <message>
        <source>Add Function Error</source>
        <translation>Erro ao adicionar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Relink Value</source>
        <translation>Valor de relink</translation>
    </message>
    <message>
        <source>Status Relink</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Relink Value For The first Sound Of Team:</source>
        <translation>Valor de relink do primeiro som do time:</translation>
    </message>
    <message>
        <source>Relink Value For Second Team Name :</source>
        <translation>Valor de relink do segundo nome do time:</translation>
    </message>
    <message>
        <source>Relink Value For ID of Other Sounds Of The Team:</source>
        <translation>Valor de relink do ID dos outros sons:</translation>
    </message>
    <message>
        <source>Add New ID</source>
        <translation>Adicionar novo ID</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>ADD NEW ID</source>
        <translation>ADICIONAR ID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Work File</source>
        <translation>&amp;Arquivo de trabalho</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Visit</source>
        <translation>&amp;Visitar</translation>
    </message>
    <message>
        <source>&amp;Copyright</source>
        <translation>D&amp;ireitos autorais</translation>
    </message>
    <message>
        <source>&amp;Community Site</source>
        <translation>Site da &amp;comunidade</translation>
    </message>
    <message>
        <source>&amp;League Site</source>
        <translation>Site da &amp;liga</translation>
    </message>
    <message>
        <source>&amp;Developed by the Quillmoor developers</source>
        <translation>&amp;Desenvolvido pelos desenvolvedores do Quillmoor</translation>
    </message>
    <message>
        <source>Quillmoor. Copyright (C) 2026 the Quillmoor developers.</source>
        <translation>Quillmoor. Copyright (C) 2026 os desenvolvedores do Quillmoor.</translation>
    </message>
    <message>
        <source>Quillmoor relink table editor</source>
        <translation>Quillmoor, editor de tabelas de relink</translation>
    </message>
    <message>
        <source>With thanks to all who mapped the tables,</source>
        <translation>Obrigado a todos que mapearam as tabelas,</translation>
    </message>
    <message>
        <source>to all who tried early versions and reported back,</source>
        <translation>a todos que testaram as primeiras versões,</translation>
    </message>
    <message>
        <source>and to all who gathered the team names.</source>
        <translation>e a todos que reuniram os nomes dos times.</translation>
    </message>
    <message>
        <source>Otwórz plik buttów</source>
        <translation>Abrir o arquivo de relink</translation>
    </message>
    <message>
        <source>File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</source>
        <translation>Arquivo (*.bin)|*.bin| Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>A file wasn&apos;t chosen  !!</source>
        <translation>Nenhum arquivo foi escolhido!</translation>
    </message>
    <message>
        <source>Mistake of loading the file </source>
        <translation>Erro ao carregar o arquivo</translation>
    </message>
    <message>
        <source>A Mistake Appeared </source>
        <translation>Ocorreu um erro</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 não pode ser aberto: esse arquivo não existe.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 was opened: a window holds one table, so the other %n dropped files were not.</source>
        <translation>
            <numerusform>Só %1 foi aberto: uma janela contém uma tabela, então o outro arquivo solto não foi aberto.</numerusform>
            <numerusform>Só %1 foi aberto: uma janela contém uma tabela, então os outros %n arquivos soltos não foram abertos.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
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
        <translation>Re&amp;fazer</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Arquivos re&amp;centes</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Limpar a lista</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). Restore them?</source>
        <translation>
            <numerusform>O Quillmoor fechou sem salvar a alteração em %1 (%n alteração, em %2 às %3). Restaurá-la?</numerusform>
            <numerusform>O Quillmoor fechou sem salvar as alterações em %1 (%n alterações, a última em %2 às %3). Restaurá-las?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>O Quillmoor fechou sem salvar a alteração em %1 (%n alteração, em %2 às %3). Desde então o arquivo mudou no disco. Restaurar a alteração no arquivo como ele está agora?</numerusform>
            <numerusform>O Quillmoor fechou sem salvar as alterações em %1 (%n alterações, a última em %2 às %3). Desde então o arquivo mudou no disco. Restaurar as alterações no arquivo como ele está agora?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>O Quillmoor fechou sem salvar a alteração em %1 (%n alteração, em %2 às %3), e o arquivo não existe mais. Restaurá-la em um novo arquivo?</numerusform>
            <numerusform>O Quillmoor fechou sem salvar as alterações em %1 (%n alterações, a última em %2 às %3), e o arquivo não existe mais. Restaurá-las em um novo arquivo?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not the table those changes were made on: it has changed since. Restore them onto it as it is now?</source>
        <translation>%1 não é a tabela em que essas alterações foram feitas: ela mudou desde então. Restaurá-las nela como está agora?</translation>
    </message>
    <message>
        <source>File (*.bin)</source>
        <translation>Arquivo (*.bin)</translation>
    </message>
    <message>
        <source>Restore the changes into a new file</source>
        <translation>Restaurar as alterações em um novo arquivo</translation>
    </message>
    <message>
        <source>The new file could not be written:</source>
        <translation>Não foi possível gravar o novo arquivo:</translation>
    </message>
    <message>
        <source>The changes to %1 were not restored; they are kept and offered again at the next start.</source>
        <translation>As alterações em %1 não foram restauradas; elas ficam guardadas e serão oferecidas de novo na próxima inicialização.</translation>
    </message>
    <message>
        <source>These records of unsaved changes could not be read, and were kept aside:</source>
        <translation>Estes registros de alterações não salvas não puderam ser lidos e foram guardados à parte:</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Idi&amp;oma</translation>
    </message>
    <message>
        <source>&amp;The system&apos;s language</source>
        <translation>Idioma do &amp;sistema</translation>
    </message>
    <message>
        <source>The translation into %1 is missing, so Quillmoor is shown in English.</source>
        <translation>A tradução para %1 não existe, então o Quillmoor é exibido em inglês.</translation>
    </message>
    <message>
        <source>
Exit code %1.</source>
        <translation>
Código de saída %1.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>O arquivo descompactado não foi encontrado.</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo descompactado.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>Esta não é uma tabela de relink: sua primeira assinatura não é 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>Esta não é uma tabela de relink: sua segunda assinatura não é 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>Esta não é uma tabela de relink: seu deslocamento de dados não é 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>Esta não é uma tabela de relink: sua terceira assinatura não é -16.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>Esta não é uma tabela de relink: um campo reservado do cabeçalho não é 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>Esta não é uma tabela de relink: sua contagem de registros não é positiva.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>Esta não é uma tabela de relink: seu tamanho de dados não é positivo.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>A tabela de relink não contém registros.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>A tabela de relink está incompleta: o arquivo termina antes do seu último registro.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>Não foi possível ler a tabela de relink.</translation>
    </message>
    <message>
        <source>Add of ID %1</source>
        <translation>Adição do ID %1</translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation>Edição do registro %1</translation>
    </message>
    <message numerus="yes">
        <source>Import of %1 changed and %n added records</source>
        <translation>
            <numerusform>Importação de registros: %1 alterados, %n adicionado</numerusform>
            <numerusform>Importação de registros: %1 alterados, %n adicionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be created.</source>
        <translation>%1 não pode ser criado.</translation>
    </message>
    <message>
        <source>%1 cannot be locked.</source>
        <translation>%1 não pode ser bloqueado.</translation>
    </message>
    <message>
        <source>New ID</source>
        <translation>Novo ID</translation>
    </message>
    <message>
        <source>Restored step</source>
        <translation>Passo restaurado</translation>
    </message>
    <message>
        <source>The table could not be compressed.</source>
        <translation>Não foi possível compactar a tabela.</translation>
    </message>
    <message>
        <source>Sounds cannot be played: the sound support is missing (%1).</source>
        <translation>Os sons não podem ser tocados: falta o suporte a som (%1).</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s sound plugin</source>
        <translation>%1 não é o plugin de som deste programa</translation>
    </message>
    <message>
        <source>The commentary folder is not there any more: %1</source>
        <translation>A pasta dos comentários não existe mais: %1</translation>
    </message>
    <message>
        <source>The commentary folder cannot be read: %1 (%2)</source>
        <translation>Não é possível ler a pasta dos comentários: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no sound file %1 in the commentary folder.</source>
        <translation>Não há o arquivo de som %1 na pasta dos comentários.</translation>
    </message>
    <message>
        <source>The sound file cannot be read: %1 (%2)</source>
        <translation>Não é possível ler o arquivo de som: %1 (%2)</translation>
    </message>
    <message>
        <source>The sound file is empty: %1</source>
        <translation>O arquivo de som está vazio: %1</translation>
    </message>
    <message>
        <source>The sound file is too large to be a commentary sound: %1</source>
        <translation>O arquivo de som é grande demais para um som de comentário: %1</translation>
    </message>
    <message>
        <source>The sound file is not ADX sound: %1</source>
        <translation>O arquivo de som não é som ADX: %1</translation>
    </message>
    <message>
        <source>The sound file is damaged and cannot be played: %1</source>
        <translation>O arquivo de som está danificado e não pode ser tocado: %1</translation>
    </message>
    <message>
        <source>The sound file is cut short and cannot be played: %1</source>
        <translation>O arquivo de som está cortado e não pode ser tocado: %1</translation>
    </message>
    <message>
        <source>The sound file is too long to be a commentary sound: %1</source>
        <translation>O arquivo de som é longo demais para um som de comentário: %1</translation>
    </message>
    <message>
        <source>The sound file holds no sound: %1</source>
        <translation>O arquivo de som não contém som: %1</translation>
    </message>
    <message>
        <source>The sound file could not be decoded: %1</source>
        <translation>Não foi possível decodificar o arquivo de som: %1</translation>
    </message>
    <message>
        <source>No sound output device was found, so %1 cannot be played.</source>
        <translation>Nenhum dispositivo de saída de som foi encontrado, então %1 não pode ser tocado.</translation>
    </message>
    <message>
        <source>The sound output could not play %1 (%2).</source>
        <translation>A saída de som não conseguiu tocar %1 (%2).</translation>
    </message>
    <message>
        <source>no output device</source>
        <translation>nenhum dispositivo de saída</translation>
    </message>
    <message numerus="yes">
        <source>the output device does not take %1 Hz, %n channels</source>
        <translation>
            <numerusform>o dispositivo de saída não aceita %1 Hz, %n canal</numerusform>
            <numerusform>o dispositivo de saída não aceita %1 Hz, %n canais</numerusform>
        </translation>
    </message>
    <message>
        <source>the output device refused the sound</source>
        <translation>o dispositivo de saída recusou o som</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, so it was not read: Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>O arquivo de configurações %1 é maior que 1 MiB, então não foi lido: o Quillmoor inicia com os padrões e não guarda nenhuma configuração desta execução.</translation>
    </message>
    <message>
        <source>Unnamed_1855 dt0f.img Portugal Brazilian Virson</source>
        <translation>Unnamed_1855 dt0f.img Português (Brasil)</translation>
    </message>
    <message>
        <source>dt00_b Portugal Brazilian Virson</source>
        <translation>dt00_b Português (Brasil)</translation>
    </message>
    <message>
        <source>Unnamed_1856 dt0f.img English Virson</source>
        <translation>Unnamed_1856 dt0f.img Inglês</translation>
    </message>
    <message>
        <source>dt00_e English Virson</source>
        <translation>dt00_e Inglês</translation>
    </message>
    <message>
        <source>Unnamed_1857 dt0f.img French Virson</source>
        <translation>Unnamed_1857 dt0f.img Francês</translation>
    </message>
    <message>
        <source>dt00_f French Virson</source>
        <translation>dt00_f Francês</translation>
    </message>
    <message>
        <source>Unnamed_1858 dt0f.img Germany Virson</source>
        <translation>Unnamed_1858 dt0f.img Alemão</translation>
    </message>
    <message>
        <source>dt00_g Germany Virson</source>
        <translation>dt00_g Alemão</translation>
    </message>
    <message>
        <source>Unnamed_1859 dt0f.img Greec Virson</source>
        <translation>Unnamed_1859 dt0f.img Grego</translation>
    </message>
    <message>
        <source>dt00_h Greec Virson</source>
        <translation>dt00_h Grego</translation>
    </message>
    <message>
        <source>Unnamed_1860 dt0f.img Italian Virson</source>
        <translation>Unnamed_1860 dt0f.img Italiano</translation>
    </message>
    <message>
        <source>dt00_i Italian Virson</source>
        <translation>dt00_i Italiano</translation>
    </message>
    <message>
        <source>Unnamed_1861 dt0f.img Japanese Virson</source>
        <translation>Unnamed_1861 dt0f.img Japonês</translation>
    </message>
    <message>
        <source>dt00_j Japanese Virson</source>
        <translation>dt00_j Japonês</translation>
    </message>
    <message>
        <source>Unnamed_1862 dt0f.img Spainsh Latin Virson</source>
        <translation>Unnamed_1862 dt0f.img Espanhol (América Latina)</translation>
    </message>
    <message>
        <source>dt00_m Spainsh Latin Virson</source>
        <translation>dt00_m Espanhol (América Latina)</translation>
    </message>
    <message>
        <source>Unnamed_1863 dt0f.img Portugal Virson</source>
        <translation>Unnamed_1863 dt0f.img Português (Portugal)</translation>
    </message>
    <message>
        <source>dt00_q Portugal Virson</source>
        <translation>dt00_q Português (Portugal)</translation>
    </message>
    <message>
        <source>Unnamed_1864 dt0f.img Spainsh Virson </source>
        <translation>Unnamed_1864 dt0f.img Espanhol </translation>
    </message>
    <message>
        <source>dt00_s Spainsh Virson</source>
        <translation>dt00_s Espanhol</translation>
    </message>
    <message>
        <source>Files no record uses</source>
        <translation>Arquivos que nenhum registro usa</translation>
    </message>
    <message>
        <source>Numbers with no file</source>
        <translation>Números sem arquivo</translation>
    </message>
    <message>
        <source>Numbers two or more teams share</source>
        <translation>Números que dois ou mais times compartilham</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>Team IDs</source>
        <translation>IDs dos times</translation>
    </message>
    <message>
        <source>No commentary folder is chosen for this file.</source>
        <translation>Nenhuma pasta dos comentários foi escolhida para este arquivo.</translation>
    </message>
    <message>
        <source>Listing %1…</source>
        <translation>Listando %1…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sound files</source>
        <translation>
            <numerusform>%1: %n arquivo de som</numerusform>
            <numerusform>%1: %n arquivos de som</numerusform>
        </translation>
    </message>
    <message>
        <source>Next free number: %1 (%2 is in the folder, no record uses it)</source>
        <translation>Próximo número livre: %1 (%2 está na pasta, nenhum registro o usa)</translation>
    </message>
    <message>
        <source>Next free number: %1 (no record uses it; the folder has no %2)</source>
        <translation>Próximo número livre: %1 (nenhum registro o usa; a pasta não tem %2)</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>É um pipe nomeado, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>É um dispositivo, não um arquivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>É um socket, não um arquivo.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Another program has the file open.</source>
        <translation>Outro programa está com o arquivo aberto.</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>aspas dentro de uma célula que não começa com aspas</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>uma célula entre aspas não está fechada</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>texto depois das aspas de fechamento de uma célula</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>o cabeçalho não nomeia nenhuma coluna id</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>a linha não tem id</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>o arquivo é texto UTF-16 cortado ou danificado; salve-o como UTF-8</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>não há linha de cabeçalho</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: %2 Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>O arquivo de configurações %1 não foi lido: %2 O Quillmoor inicia com os padrões e não guarda nenhuma configuração desta execução.</translation>
    </message>
    <message>
        <source>The translation into %1 is damaged, so Quillmoor is shown in English.</source>
        <translation>A tradução para %1 está danificada, então o Quillmoor é exibido em inglês.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the cell that starts &quot;%1…&quot; is too long to be a value (%2 of the record of ID %3).</source>
        <translation>Nada foi colado: a célula que começa com “%1…” é longa demais para ser um valor (%2 do registro do ID %3).</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Descartar tudo</translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to several tables:
%1
Restore the changes to %2 into this window? The others are kept and offered again at the next start.</source>
        <translation>O Quillmoor fechou sem salvar as alterações em várias tabelas:
%1
Restaurar as alterações em %2 nesta janela? As demais ficam guardadas e serão oferecidas de novo na próxima inicialização.</translation>
    </message>
    <message>
        <source>%1 (last change on %2 at %3)</source>
        <translation>%1 (última alteração em %2 às %3)</translation>
    </message>
    <message numerus="yes">
        <source>(%n more)</source>
        <translation>
            <numerusform>(mais %n)</numerusform>
            <numerusform>(mais %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>The unsaved changes to these files are being restored in another window:</source>
        <translation>As alterações não salvas nestes arquivos estão sendo restauradas em outra janela:</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: %1</source>
        <translation>As alterações não salvas não estão protegidas contra uma falha: %1</translation>
    </message>
    <message>
        <source>ID %1: record not in the table</source>
        <translation>ID %1: o registro não está na tabela</translation>
    </message>
    <message>
        <source>add ID %1: the table already has a record of this ID</source>
        <translation>adicionar o ID %1: a tabela já tem um registro deste ID</translation>
    </message>
    <message>
        <source>remove ID %1: the record is not the last in the table</source>
        <translation>remover o ID %1: o registro não é o último da tabela</translation>
    </message>
    <message>
        <source>Not listed here: %1</source>
        <translation>Não listadas aqui: %1</translation>
    </message>
    <message>
        <source>These changes to %1 do not fit the table as it is now:

%2

Restore the other changes without them?</source>
        <translation>Estas alterações em %1 não se encaixam na tabela como está agora:

%2

Restaurar as outras alterações sem elas?</translation>
    </message>
    <message>
        <source>None of the changes to %1 fit the table as it is now:

%2</source>
        <translation>Nenhuma das alterações em %1 se encaixa na tabela como está agora:

%2</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). Restore them?</source>
        <translation>
            <numerusform>O Quillmoor fechou sem salvar a alteração em %1 (%n alteração). Restaurá-la?</numerusform>
            <numerusform>O Quillmoor fechou sem salvar as alterações em %1 (%n alterações). Restaurá-las?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>O Quillmoor fechou sem salvar a alteração em %1 (%n alteração). Desde então o arquivo mudou no disco. Restaurar a alteração no arquivo como ele está agora?</numerusform>
            <numerusform>O Quillmoor fechou sem salvar as alterações em %1 (%n alterações). Desde então o arquivo mudou no disco. Restaurar as alterações no arquivo como ele está agora?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>O Quillmoor fechou sem salvar a alteração em %1 (%n alteração), e o arquivo não existe mais. Restaurá-la em um novo arquivo?</numerusform>
            <numerusform>O Quillmoor fechou sem salvar as alterações em %1 (%n alterações), e o arquivo não existe mais. Restaurá-las em um novo arquivo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>IDs</translation>
    </message>
    <message>
        <source>Search teams</source>
        <translation>Buscar times</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>Imagem decorativa</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Changes to import</source>
        <translation>Alterações a importar</translation>
    </message>
    <message>
        <source>%1 opened.</source>
        <translation>%1 aberto.</translation>
    </message>
    <message>
        <source>Only a whole number from -32768 to 32767 fits here.</source>
        <translation>Aqui só cabe um número inteiro de -32768 a 32767.</translation>
    </message>
    <message>
        <source>This file was not added to the merge:</source>
        <translation>Este arquivo não foi adicionado à mesclagem:</translation>
    </message>
    <message>
        <source>It could not be read as a relink table:</source>
        <translation>Não foi possível lê-lo como tabela de relink:</translation>
    </message>
    <message>
        <source>It is neither a relink table nor a CSV patch (as a patch, line %1: %2).</source>
        <translation>Não é uma tabela de relink nem um patch CSV (como patch, linha %1: %2).</translation>
    </message>
    <message>
        <source>Its records are %1 bytes long, not the 48 bytes of a relink table.</source>
        <translation>Seus registros têm %1 bytes, não os 48 bytes de uma tabela de relink.</translation>
    </message>
    <message>
        <source>Its header does not give records of 48 bytes (data size %1, record count %2).</source>
        <translation>Seu cabeçalho não dá registros de 48 bytes (tamanho dos dados %1, número de registros %2).</translation>
    </message>
    <message>
        <source>The patch names columns of no field a merge takes: %1.</source>
        <translation>O patch nomeia colunas que não são nenhum campo que a mesclagem usa: %1.</translation>
    </message>
    <message>
        <source>It is the open table&apos;s own file.</source>
        <translation>É o próprio arquivo da tabela aberta.</translation>
    </message>
    <message>
        <source>It is already in the merge, as %1.</source>
        <translation>Já está na mesclagem, como %1.</translation>
    </message>
    <message>
        <source>The merge holds as many mods as it can.</source>
        <translation>A mesclagem já tem tantos mods quanto pode receber.</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inalterado</translation>
    </message>
    <message>
        <source>Taken from one mod</source>
        <translation>Tirado de um mod</translation>
    </message>
    <message>
        <source>Agreeing</source>
        <translation>Concordante</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflito</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Removido</translation>
    </message>
    <message>
        <source>Conflict, not settled yet</source>
        <translation>Conflito, ainda não resolvido</translation>
    </message>
    <message>
        <source>Conflict, settled by your choice</source>
        <translation>Conflito, resolvido pela sua escolha</translation>
    </message>
    <message>
        <source>Merge Mods...</source>
        <translation>Mesclar mods...</translation>
    </message>
    <message>
        <source>Merge Mods - Quillmoor</source>
        <translation>Mesclar mods - Quillmoor</translation>
    </message>
    <message>
        <source>Choose a mod to merge into the table</source>
        <translation>Escolha um mod para mesclar na tabela</translation>
    </message>
    <message>
        <source>Relink tables and CSV patches (*.bin *.csv)</source>
        <translation>Tabelas de relink e patches CSV (*.bin *.csv)</translation>
    </message>
    <message>
        <source>No mod was chosen, so nothing was merged.</source>
        <translation>Nenhum mod foi escolhido, então nada foi mesclado.</translation>
    </message>
    <message>
        <source>Conflicts only</source>
        <translation>Somente conflitos</translation>
    </message>
    <message>
        <source>Enter takes the cell&apos;s value. Ctrl+1 to Ctrl+9 take that mod&apos;s records for the selected rows, Ctrl+0 the base&apos;s; Ctrl+Shift+1 to Ctrl+Shift+9 let that mod win everywhere. Ctrl+Z takes back a choice.</source>
        <translation>Enter usa o valor da célula. Ctrl+1 a Ctrl+9 usam os registros desse mod nas linhas selecionadas, Ctrl+0 os da base; Ctrl+Shift+1 a Ctrl+Shift+9 fazem esse mod vencer em todo lugar. Ctrl+Z desfaz uma escolha.</translation>
    </message>
    <message>
        <source>%1 holds the table&apos;s records, so it changes nothing.</source>
        <translation>%1 contém os registros da tabela, então não muda nada.</translation>
    </message>
    <message>
        <source>Add Mod...</source>
        <translation>Adicionar mod...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Take Back the Last Choice</source>
        <translation>Desfazer a última escolha</translation>
    </message>
    <message>
        <source>The merged table is the table as it is, so nothing was changed.</source>
        <translation>A tabela mesclada é a tabela como está, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The table changed while the merge window was open, so nothing was applied. Merge the mods again to see them over the table as it is now.</source>
        <translation>A tabela mudou enquanto a janela de mesclagem estava aberta, então nada foi aplicado. Mescle os mods de novo para vê-los sobre a tabela como está agora.</translation>
    </message>
    <message numerus="yes">
        <source>Merge of %n mod(s)</source>
        <translation>
            <numerusform>Mesclagem de %n mod</numerusform>
            <numerusform>Mesclagem de %n mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict(s) left</source>
        <translation>
            <numerusform>%n conflito restante</numerusform>
            <numerusform>%n conflitos restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is not there any more.</source>
        <translation>Não é possível adicionar %1: o arquivo não existe mais.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file cannot be read (%2).</source>
        <translation>Não é possível adicionar %1: o arquivo não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is too large for a commentary sound.</source>
        <translation>Não é possível adicionar %1: o arquivo é grande demais para um som de comentário.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it is not a WAV, FLAC, Ogg Vorbis or Opus, or MP3 sound.</source>
        <translation>Não é possível adicionar %1: não é um som WAV, FLAC, Ogg Vorbis ou Opus, nem MP3.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound in it is damaged.</source>
        <translation>Não é possível adicionar %1: o som nele está danificado.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it lasts longer than a minute.</source>
        <translation>Não é possível adicionar %1: dura mais de um minuto.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it holds no sound, or silence only.</source>
        <translation>Não é possível adicionar %1: não contém som, ou só silêncio.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is not there any more: %2</source>
        <translation>Não é possível adicionar %1: a pasta dos comentários não existe mais: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder cannot be read (%2).</source>
        <translation>Não é possível adicionar %1: a pasta dos comentários não pode ser lida (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: no sample rate was chosen for the folder.</source>
        <translation>Não é possível adicionar %1: nenhuma taxa de amostragem foi escolhida para a pasta.</translation>
    </message>
    <message>
        <source>%1 cannot be added: commentary sounds take no such sample rate or channels.</source>
        <translation>Não é possível adicionar %1: os sons de comentário não aceitam essa taxa de amostragem nem esses canais.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the number is not a sound number.</source>
        <translation>Não é possível adicionar %1: o número não é um número de som.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the folder already has %2.</source>
        <translation>Não é possível adicionar %1: a pasta já tem %2.</translation>
    </message>
    <message>
        <source>%1 cannot be added: a record already names that number.</source>
        <translation>Não é possível adicionar %1: um registro já usa esse número.</translation>
    </message>
    <message>
        <source>%1 cannot be added: every sound number is taken.</source>
        <translation>Não é possível adicionar %1: todos os números de som estão ocupados.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it could not be encoded as a commentary sound.</source>
        <translation>Não é possível adicionar %1: não foi possível codificá-lo como som de comentário.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is read-only: %2</source>
        <translation>Não é possível adicionar %1: a pasta dos comentários é somente leitura: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the disk of the commentary folder is full: %2</source>
        <translation>Não é possível adicionar %1: o disco da pasta dos comentários está cheio: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the new sound file could not be written (%2).</source>
        <translation>Não é possível adicionar %1: o novo arquivo de som não pôde ser gravado (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound support refused it.</source>
        <translation>Não é possível adicionar %1: o suporte a som o recusou.</translation>
    </message>
    <message>
        <source>Add Sound…</source>
        <translation>Adicionar som…</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Adicionar som</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.opus *.mp3)</source>
        <translation>Arquivos de som (*.wav *.flac *.ogg *.opus *.mp3)</translation>
    </message>
    <message>
        <source>Sounds cannot be added: the sound support is missing (%1).</source>
        <translation>Não é possível adicionar sons: falta o suporte a som (%1).</translation>
    </message>
    <message>
        <source>%1 is in the commentary folder now.</source>
        <translation>%1 agora está na pasta dos comentários.</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Som:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Gravado como:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1, %2, as the folder&apos;s sounds</source>
        <translation>%1, %2, como os sons da pasta</translation>
    </message>
    <message>
        <source>The folder has no sound to take the format from: choose one.</source>
        <translation>A pasta não tem som de onde tirar o formato: escolha um.</translation>
    </message>
    <message>
        <source>Trim the silence at the start and the end</source>
        <translation>Cortar o silêncio no início e no fim</translation>
    </message>
    <message>
        <source>Match the loudness of the folder&apos;s sounds</source>
        <translation>Igualar a sonoridade à dos sons da pasta</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Fade de entrada e de saída</translation>
    </message>
    <message>
        <source>The folder already has %1.</source>
        <translation>A pasta já tem %1.</translation>
    </message>
    <message>
        <source>A record already names %1, but the folder has no %2. Give this sound that number?</source>
        <translation>Um registro já usa %1, mas a pasta não tem %2. Dar esse número a este som?</translation>
    </message>
    <message>
        <source>Waveform of the sound</source>
        <translation>Forma de onda do som</translation>
    </message>
    <message>
        <source>Sound number</source>
        <translation>Número do som</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>The input file is empty.</source>
        <translation>O arquivo de entrada está vazio.</translation>
    </message>
    <message>
        <source>The input is neither a compressed relink table nor a zlib stream.</source>
        <translation>A entrada não é nem uma tabela de relink compactada nem um fluxo zlib.</translation>
    </message>
    <message>
        <source>The input ends inside its 16-byte container header.</source>
        <translation>A entrada termina dentro do seu cabeçalho de contêiner de 16 bytes.</translation>
    </message>
    <message>
        <source>The header claims an expanded size above the 64 MiB limit.</source>
        <translation>O cabeçalho indica um tamanho descompactado acima do limite de 64 MiB.</translation>
    </message>
    <message>
        <source>The zlib stream is damaged.</source>
        <translation>O fluxo zlib está danificado.</translation>
    </message>
    <message>
        <source>The zlib stream ends early.</source>
        <translation>O fluxo zlib termina antes do tempo.</translation>
    </message>
    <message>
        <source>The zlib stream is longer than the header says.</source>
        <translation>O fluxo zlib é mais longo do que o cabeçalho indica.</translation>
    </message>
    <message>
        <source>The expanded length differs from the header.</source>
        <translation>O comprimento descompactado difere do cabeçalho.</translation>
    </message>
    <message>
        <source>The expanded data exceeds the 64 MiB limit.</source>
        <translation>Os dados descompactados excedem o limite de 64 MiB.</translation>
    </message>
    <message>
        <source>The input file is too large.</source>
        <translation>O arquivo de entrada é grande demais.</translation>
    </message>
    <message>
        <source>The input file cannot be read.</source>
        <translation>Não é possível ler o arquivo de entrada.</translation>
    </message>
    <message>
        <source>The old output file cannot be removed.</source>
        <translation>Não é possível remover o arquivo de saída antigo.</translation>
    </message>
    <message>
        <source>The output file cannot be written.</source>
        <translation>Não é possível gravar o arquivo de saída.</translation>
    </message>
    <message>
        <source>The compression failed.</source>
        <translation>A compressão falhou.</translation>
    </message>
    <message>
        <source>The zlib inflater failed.</source>
        <translation>O descompactador zlib falhou.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <translation>Não havia memória suficiente.</translation>
    </message>
    <message>
        <source>The tool failed unexpectedly.</source>
        <translation>A ferramenta falhou inesperadamente.</translation>
    </message>
    <message>
        <source>Edits the commentary relink table of a compressed relink file.</source>
        <translation>Edita a tabela de relink dos comentários de um arquivo de relink compactado.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Mostra a versão do programa.</translation>
    </message>
    <message>
        <source>The relink file to open at start.</source>
        <translation>O arquivo de relink a abrir ao iniciar.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[arquivo]</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>a coluna %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 não é um inteiro de 16 bits nem national, nationals ou club</translation>
    </message>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 não é um inteiro de 16 bits</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 não é um número inteiro</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 está fora de 1..32767</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>a linha tem %n célula, o cabeçalho %1</numerusform>
            <numerusform>a linha tem %n células, o cabeçalho %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmoor-cli</name>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 não é um inteiro de 16 bits</translation>
    </message>
    <message>
        <source>%1 (see quillmoor-cli --help)</source>
        <translation>%1 (veja quillmoor-cli --help)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 cannot be given together with %2</source>
        <translation>%1 não pode ser dado junto com %2</translation>
    </message>
    <message>
        <source>%1 cannot take the value %2</source>
        <translation>%1 não aceita o valor %2</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 é obrigatório</translation>
    </message>
    <message>
        <source>%1 needs %2 too</source>
        <translation>%1 também precisa de %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 was given the wrong number of values</source>
        <translation>%1 recebeu um número errado de valores</translation>
    </message>
    <message>
        <source>%2 cannot take the value %1</source>
        <translation>%2 não aceita o valor %1</translation>
    </message>
    <message>
        <source>--prefer %1 names none of the mods</source>
        <translation>--prefer %1 não nomeia nenhum dos mods</translation>
    </message>
    <message>
        <source>Apply a CSV patch to each FILE: every file is read and every row checked before any file is replaced.</source>
        <translation>Aplicar um patch CSV a cada FILE: todo arquivo é lido e toda linha verificada antes que algum arquivo seja substituído.</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Mostrar a versão do programa e sair</translation>
    </message>
    <message>
        <source>Excludes</source>
        <extracomment>In --help, before the options an option cannot be given with; a colon follows.</extracomment>
        <translation>Exclui</translation>
    </message>
    <message>
        <source>List the sound files of FOLDER that do not decode, with the reason; exit 0 when every one decodes, 1 when some do not.</source>
        <translation>Listar os arquivos de som de FOLDER que não decodificam, com o motivo; sai com 0 quando todos decodificam e com 1 quando algum não.</translation>
    </message>
    <message>
        <source>Make an audio file (WAV, FLAC, Ogg Vorbis or Opus, MP3) into a commentary sound of FOLDER, at the rate and channels of its sounds, and print the number it takes.</source>
        <translation>Transformar um arquivo de áudio (WAV, FLAC, Ogg Vorbis ou Opus, MP3) em um som de narração de FOLDER, com a taxa e os canais dos seus sons, e mostrar o número que ele recebe.</translation>
    </message>
    <message>
        <source>Make commentary sounds and check a commentary folder.</source>
        <translation>Criar sons de narração e verificar uma pasta de narração.</translation>
    </message>
    <message>
        <source>Merge MODs (relink tables or CSV patches) over the BASE table, three-way and field by field; exit 3, writing nothing, when conflicts are left unsettled.</source>
        <translation>Mesclar os MODs (tabelas de relink ou patches CSV) sobre a tabela BASE, em três vias e campo a campo; sai com 3, sem gravar nada, quando restam conflitos não resolvidos.</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>In --help, before the options an option needs; a colon follows.</extracomment>
        <translation>Requer</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>In --help&apos;s usage line: where the options go.</extracomment>
        <translation>OPÇÕES</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Positionals</source>
        <extracomment>A heading of --help, followed by a colon: the arguments named by their place.</extracomment>
        <translation>Argumentos</translation>
    </message>
    <message>
        <source>Print the records as an aligned table.</source>
        <translation>Mostrar os registros como uma tabela alinhada.</translation>
    </message>
    <message>
        <source>Print the records that differ, field by field; exit 0 when the tables are equal, 1 when they differ.</source>
        <translation>Mostrar os registros que diferem, campo a campo; código de saída 0 quando as tabelas são iguais, 1 quando diferem.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <extracomment>In --help, after an option that must be given.</extracomment>
        <translation>OBRIGATÓRIO</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <extracomment>In --help&apos;s usage line: where the command goes.</extracomment>
        <translation>SUBCOMANDO</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <extracomment>In --help&apos;s usage line: where the commands go.</extracomment>
        <translation>SUBCOMANDOS</translation>
    </message>
    <message>
        <source>Set one ID&apos;s values in each FILE, as a one-row patch would.</source>
        <translation>Definir os valores de um ID em cada FILE, como faria um patch de uma linha.</translation>
    </message>
    <message>
        <source>Shows, exports, patches and compares relink tables: the game&apos;s compressed container, a bare zlib stream or an expanded table, each written back in the form it was read.</source>
        <translation>Mostra, exporta, aplica patches e compara tabelas de relink: o contêiner compactado do jogo, um fluxo zlib simples ou uma tabela descompactada, cada uma gravada de volta na forma em que foi lida.</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Subcomandos</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>In --help, the kind of a value: any text, such as a file&apos;s name.</extracomment>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Não foi possível abrir o arquivo descompactado.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>O arquivo descompactado não foi encontrado.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>Não foi possível ler a tabela de relink.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>A tabela de relink não contém registros.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>A tabela de relink está incompleta: o arquivo termina antes do seu último registro.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>Esta não é uma tabela de relink: um campo reservado do cabeçalho não é 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>Esta não é uma tabela de relink: seu deslocamento de dados não é 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>Esta não é uma tabela de relink: seu tamanho de dados não é positivo.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>Esta não é uma tabela de relink: sua primeira assinatura não é 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>Esta não é uma tabela de relink: sua contagem de registros não é positiva.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>Esta não é uma tabela de relink: sua segunda assinatura não é 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>Esta não é uma tabela de relink: sua terceira assinatura não é -16.</translation>
    </message>
    <message>
        <source>Usage</source>
        <extracomment>A heading of --help, followed by a colon.</extracomment>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Write the table as CSV, on standard output by default.</source>
        <translation>Gravar a tabela como CSV, na saída padrão por padrão.</translation>
    </message>
    <message>
        <source>a command is required</source>
        <translation>é necessário um comando</translation>
    </message>
    <message>
        <source>a number, or national, nationals or club</source>
        <translation>um número, ou national, nationals ou club</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>aspas dentro de uma célula que não começa com aspas</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>uma célula entre aspas não está fechada</translation>
    </message>
    <message>
        <source>an argument was not expected: %1</source>
        <translation>um argumento não era esperado: %1</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>outro programa está com o arquivo aberto</translation>
    </message>
    <message>
        <source>arguments were not expected: %1</source>
        <translation>argumentos não eram esperados: %1</translation>
    </message>
    <message>
        <source>every number from 0 to 32767 is taken</source>
        <translation>todos os números de 0 a 32767 já estão em uso</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 não é um número inteiro</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 está fora de 1..32767</translation>
    </message>
    <message>
        <source>it holds the base&apos;s records, so it changes nothing</source>
        <translation>contém os registros da base, então não muda nada</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is a file this merge reads</source>
        <translation>é um arquivo que esta mesclagem lê</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>é um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a table this export reads</source>
        <translation>é uma tabela que esta exportação lê</translation>
    </message>
    <message>
        <source>it is neither a relink table nor a CSV patch (as a patch, line %1: %2)</source>
        <translation>não é uma tabela de relink nem um patch CSV (como patch, linha %1: %2)</translation>
    </message>
    <message>
        <source>it is no sound that can be read (WAV, FLAC, Ogg Vorbis or Opus, MP3)</source>
        <translation>não é um som que possa ser lido (WAV, FLAC, Ogg Vorbis ou Opus, MP3)</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is the base this merge reads; --in-place writes over it</source>
        <translation>é a base que esta mesclagem lê; --in-place grava por cima dela</translation>
    </message>
    <message>
        <source>it is the merged table&apos;s file</source>
        <translation>é o arquivo da tabela mesclada</translation>
    </message>
    <message>
        <source>it is the same file as %1</source>
        <translation>é o mesmo arquivo que %1</translation>
    </message>
    <message>
        <source>its folder cannot be read: %1</source>
        <translation>não é possível ler a pasta dele: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written to: %1</source>
        <translation>não é possível gravar na pasta dele: %1</translation>
    </message>
    <message>
        <source>its header does not give 48-byte records (data size %1, record count %2)</source>
        <translation>seu cabeçalho não dá registros de 48 bytes (tamanho dos dados %1, número de registros %2)</translation>
    </message>
    <message>
        <source>keep the silence before and after the sound</source>
        <translation>manter o silêncio antes e depois do som</translation>
    </message>
    <message>
        <source>keep the sound&apos;s own loudness instead of matching the folder&apos;s</source>
        <translation>manter a loudness própria do som em vez de igualá-la à da pasta</translation>
    </message>
    <message>
        <source>merge needs -o FILE, --in-place or --dry-run</source>
        <translation>merge precisa de -o FILE, --in-place ou --dry-run</translation>
    </message>
    <message>
        <source>merge needs at least one mod</source>
        <translation>merge precisa de pelo menos um mod</translation>
    </message>
    <message>
        <source>no file was changed</source>
        <translation>nenhum arquivo foi alterado</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>number %1 is taken by a record</source>
        <translation>o número %1 já está em uso por um registro</translation>
    </message>
    <message>
        <source>number %1 is taken: the folder has %2</source>
        <translation>o número %1 já está em uso: a pasta tem %2</translation>
    </message>
    <message>
        <source>only the records that differ from ORIGINAL at the same position, and those beyond its count</source>
        <translation>só os registros que diferem de ORIGINAL na mesma posição, e os que passam da sua contagem</translation>
    </message>
    <message>
        <source>print the changes and write nothing</source>
        <translation>mostrar as alterações e não gravar nada</translation>
    </message>
    <message>
        <source>print the conflicts and write nothing</source>
        <translation>mostrar os conflitos e não gravar nada</translation>
    </message>
    <message>
        <source>replace a file that has other names (hard links) too; the other names keep the old table</source>
        <translation>substituir também um arquivo que tem outros nomes (links físicos); os outros nomes mantêm a tabela antiga</translation>
    </message>
    <message>
        <source>replaced: %1; not replaced: %2</source>
        <translation>substituídos: %1; não substituídos: %2</translation>
    </message>
    <message>
        <source>settle each conflict MOD takes part in by its value; may be given again for the next preference</source>
        <translation>resolver cada conflito de que MOD participa pelo valor dele; pode ser repetido para a próxima preferência</translation>
    </message>
    <message>
        <source>settle the other conflicts by the last mod that takes part in each</source>
        <translation>resolver os demais conflitos pelo último mod que participa de cada um</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 não é um inteiro de 16 bits nem national, nationals ou club</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>texto depois das aspas de fechamento de uma célula</translation>
    </message>
    <message>
        <source>the CSV patch</source>
        <translation>o patch CSV</translation>
    </message>
    <message>
        <source>the audio file</source>
        <translation>o arquivo de áudio</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>a coluna %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>the commentary folder</source>
        <translation>a pasta de narração</translation>
    </message>
    <message>
        <source>the decoding library failed on the sound</source>
        <translation>a biblioteca de decodificação falhou com o som</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>o arquivo é texto UTF-16 cortado ou danificado; salve-o como UTF-8</translation>
    </message>
    <message>
        <source>the file is mounted over its folder&apos;s disk, so a new file cannot be renamed over it</source>
        <translation>o arquivo está montado sobre o disco da sua pasta, então um novo arquivo não pode ser renomeado sobre ele</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the file is too large for a sound (more than 48 MiB)</source>
        <translation>o arquivo é grande demais para um som (mais de 48 MiB)</translation>
    </message>
    <message>
        <source>the first relink table file</source>
        <translation>o primeiro arquivo de tabela de relink</translation>
    </message>
    <message>
        <source>the first sound&apos;s number</source>
        <translation>o número do primeiro som</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>não é possível ler a pasta: %1</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>the folder has no ADX sound to take the rate and channels from</source>
        <translation>a pasta não tem nenhum som ADX do qual tirar a taxa e os canais</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>a pasta é somente leitura</translation>
    </message>
    <message>
        <source>the folder&apos;s sounds have a rate or channel count that ADX does not take</source>
        <translation>os sons da pasta têm uma taxa ou um número de canais que o ADX não aceita</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>o cabeçalho não nomeia nenhuma coluna id</translation>
    </message>
    <message>
        <source>the link leads to no file: %1</source>
        <translation>o link não leva a nenhum arquivo: %1</translation>
    </message>
    <message>
        <source>the mods: relink tables or CSV patches, in order</source>
        <translation>os mods: tabelas de relink ou patches CSV, em ordem</translation>
    </message>
    <message>
        <source>the number must be 0 to 32767</source>
        <translation>o número deve estar entre 0 e 32767</translation>
    </message>
    <message>
        <source>the number to take, 0 to 32767; by default the smallest that no sound of the folder has</source>
        <translation>o número a usar, de 0 a 32767; por padrão o menor que nenhum som da pasta tem</translation>
    </message>
    <message>
        <source>the patch names columns of no field a merge takes: %1</source>
        <translation>o patch nomeia colunas que não são campo algum de uma mesclagem: %1</translation>
    </message>
    <message>
        <source>the relink table file</source>
        <translation>o arquivo da tabela de relink</translation>
    </message>
    <message>
        <source>the relink table files</source>
        <translation>os arquivos de tabelas de relink</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>a linha não tem id</translation>
    </message>
    <message>
        <source>the second relink table file</source>
        <translation>o segundo arquivo de tabela de relink</translation>
    </message>
    <message>
        <source>the second-name sound&apos;s number</source>
        <translation>o número do som do segundo nome</translation>
    </message>
    <message>
        <source>the sound could not be encoded as ADX</source>
        <translation>não foi possível codificar o som como ADX</translation>
    </message>
    <message>
        <source>the sound could not be written: %1</source>
        <translation>não foi possível gravar o som: %1</translation>
    </message>
    <message>
        <source>the sound has no samples, or is silent throughout</source>
        <translation>o som não tem amostras ou é silêncio do início ao fim</translation>
    </message>
    <message>
        <source>the sound is damaged: it does not decode</source>
        <translation>o som está danificado: não decodifica</translation>
    </message>
    <message>
        <source>the sound is longer than 60 seconds</source>
        <translation>o som dura mais de 60 segundos</translation>
    </message>
    <message>
        <source>the table the mods were made from</source>
        <translation>a tabela da qual os mods foram feitos</translation>
    </message>
    <message>
        <source>the team ID, 1 to 32767</source>
        <translation>o ID do time, de 1 a 32767</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>o valor está vazio</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>não há linha de cabeçalho</translation>
    </message>
    <message>
        <source>there is not enough free space on its disk</source>
        <translation>não há espaço livre suficiente no disco dele</translation>
    </message>
    <message>
        <source>unexpected failure: %1</source>
        <translation>falha inesperada: %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translation>comando desconhecido “%1”; você quis dizer “%2”?</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation>comando desconhecido “%1”; os comandos são %2</translation>
    </message>
    <message>
        <source>write every touched record and field as CSV into this file; - is standard output</source>
        <translation>gravar cada registro e campo tocado como CSV neste arquivo; - é a saída padrão</translation>
    </message>
    <message>
        <source>write the CSV into this file instead; - is standard output</source>
        <translation>gravar o CSV neste arquivo em vez disso; - é a saída padrão</translation>
    </message>
    <message>
        <source>write the merged table into this file</source>
        <translation>gravar a tabela mesclada neste arquivo</translation>
    </message>
    <message>
        <source>write the merged table over BASE</source>
        <translation>gravar a tabela mesclada por cima de BASE</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts are left unsettled; settle them with --prefer MOD or --order</source>
        <translation>
            <numerusform>resta %n conflito não resolvido; resolva-o com --prefer MOD ou --order</numerusform>
            <numerusform>restam %n conflitos não resolvidos; resolva-os com --prefer MOD ou --order</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its records are %n bytes long, not the 48 of a relink table</source>
        <translation>
            <numerusform>seus registros têm %n byte, não os 48 de uma tabela de relink</numerusform>
            <numerusform>seus registros têm %n bytes, não os 48 de uma tabela de relink</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>merge takes at most %n mods</source>
        <translation>
            <numerusform>merge aceita no máximo %n mod</numerusform>
            <numerusform>merge aceita no máximo %n mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other names (hard links), which would keep the old table; --break-hard-links replaces this name only</source>
        <translation>
            <numerusform>o arquivo tem mais %n nome (link físico), que manteria a tabela antiga; --break-hard-links substitui só este nome</numerusform>
            <numerusform>o arquivo tem mais %n nomes (links físicos), que manteriam a tabela antiga; --break-hard-links substitui só este nome</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>a linha tem %n célula, o cabeçalho %1</numerusform>
            <numerusform>a linha tem %n células, o cabeçalho %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the input file is empty</source>
        <translation>o arquivo de entrada está vazio</translation>
    </message>
    <message>
        <source>the input is neither a compressed container nor a zlib stream</source>
        <translation>a entrada não é nem um contêiner compactado nem um fluxo zlib</translation>
    </message>
    <message>
        <source>the input ends inside its 16-byte container header</source>
        <translation>a entrada termina dentro do seu cabeçalho de contêiner de 16 bytes</translation>
    </message>
    <message>
        <source>the header claims an expanded size above the 64 MiB limit</source>
        <translation>o cabeçalho indica um tamanho descompactado acima do limite de 64 MiB</translation>
    </message>
    <message>
        <source>the zlib stream is damaged</source>
        <translation>o fluxo zlib está danificado</translation>
    </message>
    <message>
        <source>the zlib stream ends early</source>
        <translation>o fluxo zlib termina antes do tempo</translation>
    </message>
    <message>
        <source>the zlib stream is longer than the header says</source>
        <translation>o fluxo zlib é mais longo do que o cabeçalho indica</translation>
    </message>
    <message>
        <source>the expanded length differs from the header</source>
        <translation>o comprimento descompactado difere do cabeçalho</translation>
    </message>
    <message>
        <source>the expanded data exceeds the 64 MiB limit</source>
        <translation>os dados descompactados excedem o limite de 64 MiB</translation>
    </message>
    <message>
        <source>the input file is too large</source>
        <translation>o arquivo de entrada é grande demais</translation>
    </message>
    <message>
        <source>cannot read the input file</source>
        <translation>não é possível ler o arquivo de entrada</translation>
    </message>
    <message>
        <source>cannot remove the old output file</source>
        <translation>não é possível remover o arquivo de saída antigo</translation>
    </message>
    <message>
        <source>cannot write the output file</source>
        <translation>não é possível gravar o arquivo de saída</translation>
    </message>
    <message>
        <source>compression failed</source>
        <translation>a compactação falhou</translation>
    </message>
    <message>
        <source>the zlib inflater failed</source>
        <translation>o descompactador zlib falhou</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>falha inesperada</translation>
    </message>
    <message>
        <source>the sound commands cannot be loaded: %1</source>
        <translation>não é possível carregar os comandos de som: %1</translation>
    </message>
</context>
</TS>
