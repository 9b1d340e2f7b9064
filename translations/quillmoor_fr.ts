<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Quillmoor</name>
    <message>
        <source>ID %1 already has a record. Add another?</source>
        <translation>L&apos;ID %1 a déjà un enregistrement. En ajouter un autre ?</translation>
    </message>
    <message>
        <source>This file is in the program&apos;s work folder, which is emptied after each save. Copy it to another folder and open it from there.</source>
        <translation>Ce fichier se trouve dans le dossier de travail du programme, qui est vidé après chaque enregistrement. Copiez-le dans un autre dossier et ouvrez-le depuis celui-ci.</translation>
    </message>
    <message>
        <source>The work folder is missing, so nothing can be opened or saved:</source>
        <translation>Le dossier de travail est absent : rien ne peut être ouvert ni enregistré :</translation>
    </message>
    <message>
        <source>The file could not be copied into the work folder:</source>
        <translation>Le fichier n&apos;a pas pu être copié dans le dossier de travail :</translation>
    </message>
    <message>
        <source>An old file in the work folder could not be deleted:</source>
        <translation>Un ancien fichier du dossier de travail n&apos;a pas pu être supprimé :</translation>
    </message>
    <message>
        <source>The compression tool was not found:</source>
        <translation>L&apos;outil de compression est introuvable :</translation>
    </message>
    <message>
        <source>The compression tool cannot be run:</source>
        <translation>L&apos;outil de compression ne peut pas être lancé :</translation>
    </message>
    <message>
        <source>The compression tool could not expand the file.</source>
        <translation>L&apos;outil de compression n&apos;a pas pu décompresser le fichier.</translation>
    </message>
    <message>
        <source>The compression tool could not compress the table.</source>
        <translation>L&apos;outil de compression n&apos;a pas pu compresser la table.</translation>
    </message>
    <message>
        <source>It ran too long and was stopped.</source>
        <translation>Il a duré trop longtemps et a été arrêté.</translation>
    </message>
    <message>
        <source>It stopped abnormally.</source>
        <translation>Il s&apos;est arrêté anormalement.</translation>
    </message>
    <message>
        <source>The compression tool wrote no file:</source>
        <translation>L&apos;outil de compression n&apos;a écrit aucun fichier :</translation>
    </message>
    <message>
        <source>The file could not be opened as a relink table.</source>
        <translation>Le fichier n&apos;a pas pu être ouvert comme table de relink.</translation>
    </message>
    <message>
        <source>The file holds no records.</source>
        <translation>Le fichier ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <source>Error Save</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The compression tool&apos;s output did not expand back to the same table:</source>
        <translation>La sortie de l&apos;outil de compression ne redonne pas la même table une fois décompressée :</translation>
    </message>
    <message>
        <source>The file could not be replaced; it is as it was before this save:</source>
        <translation>Le fichier n&apos;a pas pu être remplacé ; il est tel qu&apos;il était avant cet enregistrement :</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</source>
        <translation>
            <numerusform>%1 a %n autre nom (lien physique) sur ce disque. L&apos;enregistrement donne la nouvelle table à ce nom ; l&apos;autre nom garde l&apos;ancien contenu. Enregistrer quand même ?</numerusform>
            <numerusform>%1 a %n autres noms (liens physiques) sur ce disque. L&apos;enregistrement donne la nouvelle table à ce nom ; les autres noms gardent l&apos;ancien contenu. Enregistrer quand même ?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>This is no longer a plain file (it is now a folder, a device or a pipe), so it was not overwritten:</source>
        <translation>Ce n&apos;est plus un fichier ordinaire (c&apos;est maintenant un dossier, un périphérique ou un tube), il n&apos;a donc pas été écrasé :</translation>
    </message>
    <message>
        <source>The file was not saved.</source>
        <translation>Le fichier n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Nationals</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>First sound</source>
        <translation>Premier son</translation>
    </message>
    <message>
        <source>Second-name sound</source>
        <translation>Son du second nom</translation>
    </message>
    <message>
        <source>Other-sounds ID</source>
        <translation>ID des autres sons</translation>
    </message>
    <message>
        <source>Field 2</source>
        <translation>Champ 2</translation>
    </message>
    <message>
        <source>Field 3</source>
        <translation>Champ 3</translation>
    </message>
    <message>
        <source>Field 4</source>
        <translation>Champ 4</translation>
    </message>
    <message>
        <source>Field 5</source>
        <translation>Champ 5</translation>
    </message>
    <message>
        <source>Field 6</source>
        <translation>Champ 6</translation>
    </message>
    <message>
        <source>Field 7</source>
        <translation>Champ 7</translation>
    </message>
    <message>
        <source>Field 8</source>
        <translation>Champ 8</translation>
    </message>
    <message>
        <source>Field 9</source>
        <translation>Champ 9</translation>
    </message>
    <message>
        <source>Field 10</source>
        <translation>Champ 10</translation>
    </message>
    <message>
        <source>Field 11</source>
        <translation>Champ 11</translation>
    </message>
    <message>
        <source>Field 12</source>
        <translation>Champ 12</translation>
    </message>
    <message numerus="yes">
        <source>ID %1 has %n records.</source>
        <translation>
            <numerusform>L&apos;ID %1 a %n enregistrement.</numerusform>
            <numerusform>L&apos;ID %1 a %n enregistrements.</numerusform>
        </translation>
    </message>
    <message>
        <source>No team name gives ID %1.</source>
        <translation>Aucun nom d&apos;équipe ne donne l&apos;ID %1.</translation>
    </message>
    <message>
        <source>Sound %1 is also used by the record of ID %2.</source>
        <translation>Le son %1 est aussi utilisé par l&apos;enregistrement de l&apos;ID %2.</translation>
    </message>
    <message>
        <source>Table - Quillmoor</source>
        <translation>Table - Quillmoor</translation>
    </message>
    <message>
        <source>Filter by team name or number</source>
        <translation>Filtrer par nom d&apos;équipe ou nombre</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln records shown</source>
        <translation>
            <numerusform>%1 sur %Ln enregistrement affiché</numerusform>
            <numerusform>%1 sur %Ln enregistrements affichés</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;CSV</source>
        <translation>&amp;CSV</translation>
    </message>
    <message>
        <source>&amp;Export the table...</source>
        <translation>E&amp;xporter la table...</translation>
    </message>
    <message>
        <source>Export the &amp;changes...</source>
        <translation>Exporter les &amp;modifications...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>C&amp;olonnes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtrer</translation>
    </message>
    <message>
        <source>Nothing was pasted: &quot;%1&quot; is not a whole number from -32768 to 32767 (%2 of the record of ID %3).</source>
        <translation>Rien n&apos;a été collé : « %1 » n&apos;est pas un nombre entier de -32768 à 32767 (%2 de l&apos;enregistrement de l&apos;ID %3).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block reaches the column &quot;%1&quot;, which cannot be changed here.</source>
        <translation>Rien n&apos;a été collé : le bloc atteint la colonne « %1 », qui ne peut pas être modifiée ici.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 wide, but only %n columns are shown from the current one on.</source>
        <translation>
            <numerusform>Rien n&apos;a été collé : le bloc fait %1 de large, mais seule %n colonne est affichée à partir de la colonne actuelle.</numerusform>
            <numerusform>Rien n&apos;a été collé : le bloc fait %1 de large, mais seules %n colonnes sont affichées à partir de la colonne actuelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 high, but only %n rows are shown from the current one on.</source>
        <translation>
            <numerusform>Rien n&apos;a été collé : le bloc fait %1 de haut, mais seule %n ligne est affichée à partir de la ligne actuelle.</numerusform>
            <numerusform>Rien n&apos;a été collé : le bloc fait %1 de haut, mais seules %n lignes sont affichées à partir de la ligne actuelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n columns</source>
        <translation>
            <numerusform>%n colonne</numerusform>
            <numerusform>%n colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the table as CSV</source>
        <translation>Exporter la table en CSV</translation>
    </message>
    <message>
        <source>Export the changes since the file was opened as CSV</source>
        <translation>Exporter en CSV les modifications depuis l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Import a CSV file</source>
        <translation>Importer un fichier CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No record differs from the file as opened, so nothing was exported.</source>
        <translation>Aucun enregistrement ne diffère du fichier tel qu&apos;ouvert, rien n&apos;a donc été exporté.</translation>
    </message>
    <message>
        <source>The CSV file could not be written:</source>
        <translation>Le fichier CSV n&apos;a pas pu être écrit :</translation>
    </message>
    <message>
        <source>The CSV file could not be read:</source>
        <translation>Le fichier CSV n&apos;a pas pu être lu :</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>Le fichier dépasse 64 Mio.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The CSV file changes nothing in the table:</source>
        <translation>Le fichier CSV ne change rien à la table :</translation>
    </message>
    <message>
        <source>The table changed while the preview was open, so nothing was imported. Import the file again to see what it would change now.</source>
        <translation>La table a changé pendant que l&apos;aperçu était ouvert, rien n&apos;a donc été importé. Importez de nouveau le fichier pour voir ce qu&apos;il changerait maintenant.</translation>
    </message>
    <message>
        <source>Import preview</source>
        <translation>Aperçu de l&apos;importation</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes %Ln records and adds %2.</source>
        <translation>
            <numerusform>%1 modifie %Ln enregistrement et en ajoute %2.</numerusform>
            <numerusform>%1 modifie %Ln enregistrements et en ajoute %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Ancien</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>added</source>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Restaurer les modifications</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Co&amp;mmentary folder…</source>
        <translation>&amp;Dossier des commentaires…</translation>
    </message>
    <message>
        <source>Commentary folder</source>
        <translation>Dossier des commentaires</translation>
    </message>
    <message>
        <source>Commentary folder: %1</source>
        <translation>Dossier des commentaires : %1</translation>
    </message>
    <message>
        <source>No commentary folder</source>
        <translation>Aucun dossier des commentaires</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>Sound Numbers</source>
        <translation>Numéros des sons</translation>
    </message>
    <message>
        <source>Play &amp;First Sound</source>
        <translation>Jouer le &amp;premier son</translation>
    </message>
    <message>
        <source>Play &amp;Second-Name Sound</source>
        <translation>Jouer le son du &amp;second nom</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Jouer %1</translation>
    </message>
    <message>
        <source>Play (no sound number)</source>
        <translation>Jouer (aucun numéro de son)</translation>
    </message>
    <message>
        <source>Use Next Free Number (%1)</source>
        <translation>Utiliser le prochain numéro libre (%1)</translation>
    </message>
    <message>
        <source>There is no sound number to play.</source>
        <translation>Il n&apos;y a aucun numéro de son à jouer.</translation>
    </message>
    <message>
        <source>The value %1 names no sound file.</source>
        <translation>La valeur %1 ne désigne aucun fichier son.</translation>
    </message>
    <message>
        <source>Map:</source>
        <translation>Plan :</translation>
    </message>
    <message>
        <source>Working Files </source>
        <translation>Fichiers de travail </translation>
    </message>
    <message>
        <source>Files of the Commentary </source>
        <translation>Fichiers des commentaires </translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Rechercher..</translation>
    </message>
    <message>
        <source>The team list is missing or empty, so teams cannot be picked by name. Pick records in the ID list instead:</source>
        <translation>La liste des équipes est absente ou vide : les équipes ne peuvent pas être choisies par leur nom. Choisissez plutôt les enregistrements dans la liste des ID :</translation>
    </message>
    <message>
        <source>The team list is larger than 1 MiB and was not read:</source>
        <translation>La liste des équipes dépasse 1 Mio et n&apos;a pas été lue :</translation>
    </message>
    <message>
        <source>The team list has a line longer than 1,024 characters and was not read:</source>
        <translation>La liste des équipes a une ligne de plus de 1 024 caractères et n&apos;a pas été lue :</translation>
    </message>
    <message>
        <source>The value box &quot;%1&quot; holds no whole number. Type a number from -32768 to 32767, then save again.</source>
        <translation>La case de valeur « %1 » ne contient pas de nombre entier. Tapez un nombre de -32768 à 32767, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>Ta&amp;ble</translation>
    </message>
    <message>
        <source>&amp;Export the table as CSV...</source>
        <translation>E&amp;xporter la table en CSV...</translation>
    </message>
    <message>
        <source>Export the &amp;changes as CSV...</source>
        <translation>Exporter les &amp;modifications en CSV...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importer un CSV...</translation>
    </message>
    <message>
        <source>Add Function Error</source>
        <translation>Erreur d&apos;ajout</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Relink Value</source>
        <translation>Valeur de relink</translation>
    </message>
    <message>
        <source>Status Relink</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Relink Value For The first Sound Of Team:</source>
        <translation>Valeur de relink du premier son de l&apos;équipe :</translation>
    </message>
    <message>
        <source>Relink Value For Second Team Name :</source>
        <translation>Valeur de relink du second nom de l&apos;équipe :</translation>
    </message>
    <message>
        <source>Relink Value For ID of Other Sounds Of The Team:</source>
        <translation>Valeur de relink de l&apos;ID des autres sons :</translation>
    </message>
    <message>
        <source>Add New ID</source>
        <translation>Ajouter un ID</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>ADD NEW ID</source>
        <translation>AJOUTER ID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Work File</source>
        <translation>&amp;Fichier de travail</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Visit</source>
        <translation>&amp;Visiter</translation>
    </message>
    <message>
        <source>&amp;Copyright</source>
        <translation>&amp;Copyright</translation>
    </message>
    <message>
        <source>&amp;Community Site</source>
        <translation>Site de la &amp;communauté</translation>
    </message>
    <message>
        <source>&amp;League Site</source>
        <translation>Site de la &amp;ligue</translation>
    </message>
    <message>
        <source>&amp;Developed by the Quillmoor developers</source>
        <translation>&amp;Développé par les développeurs de Quillmoor</translation>
    </message>
    <message>
        <source>Quillmoor. Copyright (C) 2026 the Quillmoor developers.</source>
        <translation>Quillmoor. Copyright (C) 2026 les développeurs de Quillmoor.</translation>
    </message>
    <message>
        <source>Quillmoor relink table editor</source>
        <translation>Quillmoor, éditeur de table de relink</translation>
    </message>
    <message>
        <source>With thanks to all who mapped the tables,</source>
        <translation>Merci à tous ceux qui ont cartographié les tables,</translation>
    </message>
    <message>
        <source>to all who tried early versions and reported back,</source>
        <translation>à tous ceux qui ont essayé les premières versions,</translation>
    </message>
    <message>
        <source>and to all who gathered the team names.</source>
        <translation>et à tous ceux qui ont réuni les noms d&apos;équipes.</translation>
    </message>
    <message>
        <source>Otwórz plik buttów</source>
        <translation>Ouvrir le fichier de relink</translation>
    </message>
    <message>
        <source>File (*.bin)|*.bin| Wszystkie pliki (*.*)|*.*</source>
        <translation>Fichier (*.bin)|*.bin| Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>A file wasn&apos;t chosen  !!</source>
        <translation>Aucun fichier n&apos;a été choisi !</translation>
    </message>
    <message>
        <source>Mistake of loading the file </source>
        <translation>Erreur de chargement du fichier</translation>
    </message>
    <message>
        <source>A Mistake Appeared </source>
        <translation>Une erreur est survenue</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 ne peut pas être ouvert : ce fichier n&apos;existe pas.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 was opened: a window holds one table, so the other %n dropped files were not.</source>
        <translation>
            <numerusform>Seul %1 a été ouvert : une fenêtre contient une seule table, l&apos;autre fichier déposé ne l&apos;a donc pas été.</numerusform>
            <numerusform>Seul %1 a été ouvert : une fenêtre contient une seule table, les %n autres fichiers déposés ne l&apos;ont donc pas été.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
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
        <translation>Ré&amp;tablir</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). Restore them?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification, le %2 à %3). La restaurer ?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications, la dernière le %2 à %3). Les restaurer ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification, le %2 à %3). Le fichier a changé sur le disque depuis. Restaurer la modification sur le fichier tel qu&apos;il est maintenant ?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications, la dernière le %2 à %3). Le fichier a changé sur le disque depuis. Restaurer les modifications sur le fichier tel qu&apos;il est maintenant ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification, le %2 à %3), et le fichier n&apos;existe plus. La restaurer dans un nouveau fichier ?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications, la dernière le %2 à %3), et le fichier n&apos;existe plus. Les restaurer dans un nouveau fichier ?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not the table those changes were made on: it has changed since. Restore them onto it as it is now?</source>
        <translation>%1 n&apos;est pas la table sur laquelle ces modifications ont été faites : elle a changé depuis. Les restaurer sur elle telle qu&apos;elle est maintenant ?</translation>
    </message>
    <message>
        <source>File (*.bin)</source>
        <translation>Fichier (*.bin)</translation>
    </message>
    <message>
        <source>Restore the changes into a new file</source>
        <translation>Restaurer les modifications dans un nouveau fichier</translation>
    </message>
    <message>
        <source>The new file could not be written:</source>
        <translation>Le nouveau fichier n&apos;a pas pu être écrit :</translation>
    </message>
    <message>
        <source>The changes to %1 were not restored; they are kept and offered again at the next start.</source>
        <translation>Les modifications de %1 n&apos;ont pas été restaurées ; elles sont conservées et seront proposées de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>These records of unsaved changes could not be read, and were kept aside:</source>
        <translation>Ces relevés de modifications non enregistrées n&apos;ont pas pu être lus et ont été mis de côté :</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;The system&apos;s language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>The translation into %1 is missing, so Quillmoor is shown in English.</source>
        <translation>La traduction en %1 est absente : Quillmoor s&apos;affiche en anglais.</translation>
    </message>
    <message>
        <source>
Exit code %1.</source>
        <translation>
Code de sortie %1.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>Le fichier décompressé est introuvable.</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Le fichier décompressé n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>Ce n&apos;est pas une table de relink : sa première signature n&apos;est pas 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>Ce n&apos;est pas une table de relink : sa deuxième signature n&apos;est pas 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>Ce n&apos;est pas une table de relink : son décalage des données n&apos;est pas 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>Ce n&apos;est pas une table de relink : sa troisième signature n&apos;est pas -16.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>Ce n&apos;est pas une table de relink : un champ réservé de l&apos;en-tête n&apos;est pas 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>Ce n&apos;est pas une table de relink : son nombre d&apos;enregistrements n&apos;est pas positif.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>Ce n&apos;est pas une table de relink : sa taille de données n&apos;est pas positive.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>La table de relink ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>La table de relink est incomplète : le fichier se termine avant son dernier enregistrement.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>La table de relink n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Add of ID %1</source>
        <translation>Ajout de l&apos;ID %1</translation>
    </message>
    <message>
        <source>Edit of record %1</source>
        <translation>Modification de l&apos;enregistrement %1</translation>
    </message>
    <message numerus="yes">
        <source>Import of %1 changed and %n added records</source>
        <translation>
            <numerusform>Importation d&apos;enregistrements : %1 modifiés, %n ajouté</numerusform>
            <numerusform>Importation d&apos;enregistrements : %1 modifiés, %n ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be created.</source>
        <translation>%1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 cannot be locked.</source>
        <translation>%1 ne peut pas être verrouillé.</translation>
    </message>
    <message>
        <source>New ID</source>
        <translation>Nouvel ID</translation>
    </message>
    <message>
        <source>Restored step</source>
        <translation>Étape restaurée</translation>
    </message>
    <message>
        <source>The table could not be compressed.</source>
        <translation>La table n&apos;a pas pu être compressée.</translation>
    </message>
    <message>
        <source>Sounds cannot be played: the sound support is missing (%1).</source>
        <translation>Les sons ne peuvent pas être joués : la prise en charge du son est absente (%1).</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s sound plugin</source>
        <translation>%1 n&apos;est pas le module de son de ce programme</translation>
    </message>
    <message>
        <source>The commentary folder is not there any more: %1</source>
        <translation>Le dossier des commentaires n&apos;existe plus : %1</translation>
    </message>
    <message>
        <source>The commentary folder cannot be read: %1 (%2)</source>
        <translation>Le dossier des commentaires ne peut pas être lu : %1 (%2)</translation>
    </message>
    <message>
        <source>There is no sound file %1 in the commentary folder.</source>
        <translation>Il n&apos;y a pas de fichier son %1 dans le dossier des commentaires.</translation>
    </message>
    <message>
        <source>The sound file cannot be read: %1 (%2)</source>
        <translation>Le fichier son ne peut pas être lu : %1 (%2)</translation>
    </message>
    <message>
        <source>The sound file is empty: %1</source>
        <translation>Le fichier son est vide : %1</translation>
    </message>
    <message>
        <source>The sound file is too large to be a commentary sound: %1</source>
        <translation>Le fichier son est trop gros pour un son de commentaire : %1</translation>
    </message>
    <message>
        <source>The sound file is not ADX sound: %1</source>
        <translation>Le fichier son n&apos;est pas un son ADX : %1</translation>
    </message>
    <message>
        <source>The sound file is damaged and cannot be played: %1</source>
        <translation>Le fichier son est endommagé et ne peut pas être joué : %1</translation>
    </message>
    <message>
        <source>The sound file is cut short and cannot be played: %1</source>
        <translation>Le fichier son est tronqué et ne peut pas être joué : %1</translation>
    </message>
    <message>
        <source>The sound file is too long to be a commentary sound: %1</source>
        <translation>Le fichier son est trop long pour un son de commentaire : %1</translation>
    </message>
    <message>
        <source>The sound file holds no sound: %1</source>
        <translation>Le fichier son ne contient aucun son : %1</translation>
    </message>
    <message>
        <source>The sound file could not be decoded: %1</source>
        <translation>Le fichier son n&apos;a pas pu être décodé : %1</translation>
    </message>
    <message>
        <source>No sound output device was found, so %1 cannot be played.</source>
        <translation>Aucun périphérique de sortie audio n&apos;a été trouvé : %1 ne peut pas être joué.</translation>
    </message>
    <message>
        <source>The sound output could not play %1 (%2).</source>
        <translation>La sortie audio n&apos;a pas pu jouer %1 (%2).</translation>
    </message>
    <message>
        <source>no output device</source>
        <translation>aucun périphérique de sortie</translation>
    </message>
    <message numerus="yes">
        <source>the output device does not take %1 Hz, %n channels</source>
        <translation>
            <numerusform>le périphérique de sortie n&apos;accepte pas %1 Hz, %n canal</numerusform>
            <numerusform>le périphérique de sortie n&apos;accepte pas %1 Hz, %n canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>the output device refused the sound</source>
        <translation>le périphérique de sortie a refusé le son</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, so it was not read: Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Le fichier de paramètres %1 dépasse 1 Mio, il n&apos;a donc pas été lu : Quillmoor démarre avec ses réglages par défaut et ne garde aucun paramètre de cette session.</translation>
    </message>
    <message>
        <source>Unnamed_1855 dt0f.img Portugal Brazilian Virson</source>
        <translation>Unnamed_1855 dt0f.img Portugais (Brésil)</translation>
    </message>
    <message>
        <source>dt00_b Portugal Brazilian Virson</source>
        <translation>dt00_b Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Unnamed_1856 dt0f.img English Virson</source>
        <translation>Unnamed_1856 dt0f.img Anglais</translation>
    </message>
    <message>
        <source>dt00_e English Virson</source>
        <translation>dt00_e Anglais</translation>
    </message>
    <message>
        <source>Unnamed_1857 dt0f.img French Virson</source>
        <translation>Unnamed_1857 dt0f.img Français</translation>
    </message>
    <message>
        <source>dt00_f French Virson</source>
        <translation>dt00_f Français</translation>
    </message>
    <message>
        <source>Unnamed_1858 dt0f.img Germany Virson</source>
        <translation>Unnamed_1858 dt0f.img Allemand</translation>
    </message>
    <message>
        <source>dt00_g Germany Virson</source>
        <translation>dt00_g Allemand</translation>
    </message>
    <message>
        <source>Unnamed_1859 dt0f.img Greec Virson</source>
        <translation>Unnamed_1859 dt0f.img Grec</translation>
    </message>
    <message>
        <source>dt00_h Greec Virson</source>
        <translation>dt00_h Grec</translation>
    </message>
    <message>
        <source>Unnamed_1860 dt0f.img Italian Virson</source>
        <translation>Unnamed_1860 dt0f.img Italien</translation>
    </message>
    <message>
        <source>dt00_i Italian Virson</source>
        <translation>dt00_i Italien</translation>
    </message>
    <message>
        <source>Unnamed_1861 dt0f.img Japanese Virson</source>
        <translation>Unnamed_1861 dt0f.img Japonais</translation>
    </message>
    <message>
        <source>dt00_j Japanese Virson</source>
        <translation>dt00_j Japonais</translation>
    </message>
    <message>
        <source>Unnamed_1862 dt0f.img Spainsh Latin Virson</source>
        <translation>Unnamed_1862 dt0f.img Espagnol (Amérique latine)</translation>
    </message>
    <message>
        <source>dt00_m Spainsh Latin Virson</source>
        <translation>dt00_m Espagnol (Amérique latine)</translation>
    </message>
    <message>
        <source>Unnamed_1863 dt0f.img Portugal Virson</source>
        <translation>Unnamed_1863 dt0f.img Portugais</translation>
    </message>
    <message>
        <source>dt00_q Portugal Virson</source>
        <translation>dt00_q Portugais</translation>
    </message>
    <message>
        <source>Unnamed_1864 dt0f.img Spainsh Virson </source>
        <translation>Unnamed_1864 dt0f.img Espagnol </translation>
    </message>
    <message>
        <source>dt00_s Spainsh Virson</source>
        <translation>dt00_s Espagnol</translation>
    </message>
    <message>
        <source>Files no record uses</source>
        <translation>Fichiers qu&apos;aucun enregistrement n&apos;utilise</translation>
    </message>
    <message>
        <source>Numbers with no file</source>
        <translation>Numéros sans fichier</translation>
    </message>
    <message>
        <source>Numbers two or more teams share</source>
        <translation>Numéros partagés par deux équipes ou plus</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Team IDs</source>
        <translation>ID des équipes</translation>
    </message>
    <message>
        <source>No commentary folder is chosen for this file.</source>
        <translation>Aucun dossier des commentaires n&apos;est choisi pour ce fichier.</translation>
    </message>
    <message>
        <source>Listing %1…</source>
        <translation>Liste de %1…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sound files</source>
        <translation>
            <numerusform>%1 : %n fichier son</numerusform>
            <numerusform>%1 : %n fichiers son</numerusform>
        </translation>
    </message>
    <message>
        <source>Next free number: %1 (%2 is in the folder, no record uses it)</source>
        <translation>Prochain numéro libre : %1 (%2 est dans le dossier, aucun enregistrement ne l&apos;utilise)</translation>
    </message>
    <message>
        <source>Next free number: %1 (no record uses it; the folder has no %2)</source>
        <translation>Prochain numéro libre : %1 (aucun enregistrement ne l&apos;utilise ; le dossier n&apos;a pas de %2)</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>C&apos;est un tube nommé, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>C&apos;est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>C&apos;est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Another program has the file open.</source>
        <translation>Un autre programme a ouvert ce fichier.</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>un guillemet dans une cellule qui ne commence pas par un guillemet</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>une cellule entre guillemets n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>du texte après le guillemet fermant d&apos;une cellule</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>l&apos;en-tête ne nomme aucune colonne id</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>la ligne n&apos;a pas d&apos;id</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>le fichier est un texte UTF-16 tronqué ou endommagé ; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>il n&apos;y a pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: %2 Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas été lu : %2 Quillmoor démarre avec ses réglages par défaut et ne garde aucun paramètre de cette session.</translation>
    </message>
    <message>
        <source>The translation into %1 is damaged, so Quillmoor is shown in English.</source>
        <translation>La traduction en %1 est endommagée : Quillmoor s&apos;affiche en anglais.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the cell that starts &quot;%1…&quot; is too long to be a value (%2 of the record of ID %3).</source>
        <translation>Rien n&apos;a été collé : la cellule qui commence par « %1… » est trop longue pour être une valeur (%2 de l&apos;enregistrement de l&apos;ID %3).</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Tout abandonner</translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to several tables:
%1
Restore the changes to %2 into this window? The others are kept and offered again at the next start.</source>
        <translation>Quillmoor s&apos;est fermé sans enregistrer les modifications de plusieurs tables :
%1
Restaurer les modifications de %2 dans cette fenêtre ? Les autres sont conservées et seront proposées de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>%1 (last change on %2 at %3)</source>
        <translation>%1 (dernière modification le %2 à %3)</translation>
    </message>
    <message numerus="yes">
        <source>(%n more)</source>
        <translation>
            <numerusform>(%n de plus)</numerusform>
            <numerusform>(%n de plus)</numerusform>
        </translation>
    </message>
    <message>
        <source>The unsaved changes to these files are being restored in another window:</source>
        <translation>Les modifications non enregistrées de ces fichiers sont en cours de restauration dans une autre fenêtre :</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: %1</source>
        <translation>Les modifications non enregistrées ne sont pas protégées contre un plantage : %1</translation>
    </message>
    <message>
        <source>ID %1: record not in the table</source>
        <translation>ID %1 : enregistrement absent de la table</translation>
    </message>
    <message>
        <source>add ID %1: the table already has a record of this ID</source>
        <translation>ajout de l&apos;ID %1 : la table a déjà un enregistrement de cet ID</translation>
    </message>
    <message>
        <source>remove ID %1: the record is not the last in the table</source>
        <translation>retrait de l&apos;ID %1 : l&apos;enregistrement n&apos;est pas le dernier de la table</translation>
    </message>
    <message>
        <source>Not listed here: %1</source>
        <translation>Non listées ici : %1</translation>
    </message>
    <message>
        <source>These changes to %1 do not fit the table as it is now:

%2

Restore the other changes without them?</source>
        <translation>Ces modifications de %1 ne conviennent pas à la table telle qu&apos;elle est maintenant :

%2

Restaurer les autres modifications sans elles ?</translation>
    </message>
    <message>
        <source>None of the changes to %1 fit the table as it is now:

%2</source>
        <translation>Aucune des modifications de %1 ne convient à la table telle qu&apos;elle est maintenant :

%2</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). Restore them?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification). La restaurer ?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications). Les restaurer ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification). Le fichier a changé sur le disque depuis. Restaurer la modification sur le fichier tel qu&apos;il est maintenant ?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications). Le fichier a changé sur le disque depuis. Restaurer les modifications sur le fichier tel qu&apos;il est maintenant ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification), et le fichier n&apos;existe plus. La restaurer dans un nouveau fichier ?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications), et le fichier n&apos;existe plus. Les restaurer dans un nouveau fichier ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>IDs</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Search teams</source>
        <translation>Rechercher des équipes</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>Image décorative</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Changes to import</source>
        <translation>Modifications à importer</translation>
    </message>
    <message>
        <source>%1 opened.</source>
        <translation>%1 ouvert.</translation>
    </message>
    <message>
        <source>Only a whole number from -32768 to 32767 fits here.</source>
        <translation>Seul un nombre entier de -32768 à 32767 convient ici.</translation>
    </message>
    <message>
        <source>This file was not added to the merge:</source>
        <translation>Ce fichier n&apos;a pas été ajouté à la fusion :</translation>
    </message>
    <message>
        <source>It could not be read as a relink table:</source>
        <translation>Il n&apos;a pas pu être lu comme table de relink :</translation>
    </message>
    <message>
        <source>It is neither a relink table nor a CSV patch (as a patch, line %1: %2).</source>
        <translation>Ce n&apos;est ni une table de relink ni un correctif CSV (comme correctif, ligne %1 : %2).</translation>
    </message>
    <message>
        <source>Its records are %1 bytes long, not the 48 bytes of a relink table.</source>
        <translation>Ses enregistrements font %1 octets, et non les 48 octets d&apos;une table de relink.</translation>
    </message>
    <message>
        <source>Its header does not give records of 48 bytes (data size %1, record count %2).</source>
        <translation>Son en-tête ne donne pas des enregistrements de 48 octets (taille des données %1, nombre d&apos;enregistrements %2).</translation>
    </message>
    <message>
        <source>The patch names columns of no field a merge takes: %1.</source>
        <translation>Le correctif nomme des colonnes qui ne sont aucun champ que la fusion prend : %1.</translation>
    </message>
    <message>
        <source>It is the open table&apos;s own file.</source>
        <translation>C&apos;est le fichier même de la table ouverte.</translation>
    </message>
    <message>
        <source>It is already in the merge, as %1.</source>
        <translation>Il est déjà dans la fusion, sous le nom %1.</translation>
    </message>
    <message>
        <source>The merge holds as many mods as it can.</source>
        <translation>La fusion contient déjà autant de mods qu&apos;elle peut en prendre.</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Taken from one mod</source>
        <translation>Pris d&apos;un seul mod</translation>
    </message>
    <message>
        <source>Agreeing</source>
        <translation>Concordant</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflit</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Conflict, not settled yet</source>
        <translation>Conflit, pas encore réglé</translation>
    </message>
    <message>
        <source>Conflict, settled by your choice</source>
        <translation>Conflit, réglé par votre choix</translation>
    </message>
    <message>
        <source>Merge Mods...</source>
        <translation>Fusionner des mods...</translation>
    </message>
    <message>
        <source>Merge Mods - Quillmoor</source>
        <translation>Fusionner des mods - Quillmoor</translation>
    </message>
    <message>
        <source>Choose a mod to merge into the table</source>
        <translation>Choisir un mod à fusionner dans la table</translation>
    </message>
    <message>
        <source>Relink tables and CSV patches (*.bin *.csv)</source>
        <translation>Tables de relink et correctifs CSV (*.bin *.csv)</translation>
    </message>
    <message>
        <source>No mod was chosen, so nothing was merged.</source>
        <translation>Aucun mod n&apos;a été choisi, rien n&apos;a donc été fusionné.</translation>
    </message>
    <message>
        <source>Conflicts only</source>
        <translation>Conflits seulement</translation>
    </message>
    <message>
        <source>Enter takes the cell&apos;s value. Ctrl+1 to Ctrl+9 take that mod&apos;s records for the selected rows, Ctrl+0 the base&apos;s; Ctrl+Shift+1 to Ctrl+Shift+9 let that mod win everywhere. Ctrl+Z takes back a choice.</source>
        <translation>Entrée prend la valeur de la cellule. Ctrl+1 à Ctrl+9 prennent les enregistrements de ce mod pour les lignes sélectionnées, Ctrl+0 ceux de la base ; Ctrl+Maj+1 à Ctrl+Maj+9 font gagner ce mod partout. Ctrl+Z annule un choix.</translation>
    </message>
    <message>
        <source>%1 holds the table&apos;s records, so it changes nothing.</source>
        <translation>%1 contient les enregistrements de la table, il ne change donc rien.</translation>
    </message>
    <message>
        <source>Add Mod...</source>
        <translation>Ajouter un mod...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Take Back the Last Choice</source>
        <translation>Annuler le dernier choix</translation>
    </message>
    <message>
        <source>The merged table is the table as it is, so nothing was changed.</source>
        <translation>La table fusionnée est la table telle qu&apos;elle est, rien n&apos;a donc été modifié.</translation>
    </message>
    <message>
        <source>The table changed while the merge window was open, so nothing was applied. Merge the mods again to see them over the table as it is now.</source>
        <translation>La table a changé pendant que la fenêtre de fusion était ouverte, rien n&apos;a donc été appliqué. Fusionnez à nouveau les mods pour les voir sur la table telle qu&apos;elle est maintenant.</translation>
    </message>
    <message numerus="yes">
        <source>Merge of %n mod(s)</source>
        <translation>
            <numerusform>Fusion de %n mod</numerusform>
            <numerusform>Fusion de %n mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflict(s) left</source>
        <translation>
            <numerusform>%n conflit restant</numerusform>
            <numerusform>%n conflits restants</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is not there any more.</source>
        <translation>Impossible d&apos;ajouter %1 : le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file cannot be read (%2).</source>
        <translation>Impossible d&apos;ajouter %1 : le fichier ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is too large for a commentary sound.</source>
        <translation>Impossible d&apos;ajouter %1 : le fichier est trop gros pour un son de commentaire.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it is not a WAV, FLAC, Ogg Vorbis or Opus, or MP3 sound.</source>
        <translation>Impossible d&apos;ajouter %1 : ce n&apos;est pas un son WAV, FLAC, Ogg Vorbis ou Opus, ni MP3.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound in it is damaged.</source>
        <translation>Impossible d&apos;ajouter %1 : le son qu&apos;il contient est endommagé.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it lasts longer than a minute.</source>
        <translation>Impossible d&apos;ajouter %1 : il dure plus d&apos;une minute.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it holds no sound, or silence only.</source>
        <translation>Impossible d&apos;ajouter %1 : il ne contient aucun son, ou seulement du silence.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is not there any more: %2</source>
        <translation>Impossible d&apos;ajouter %1 : le dossier des commentaires n&apos;existe plus : %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder cannot be read (%2).</source>
        <translation>Impossible d&apos;ajouter %1 : le dossier des commentaires ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: no sample rate was chosen for the folder.</source>
        <translation>Impossible d&apos;ajouter %1 : aucune fréquence d&apos;échantillonnage n&apos;a été choisie pour le dossier.</translation>
    </message>
    <message>
        <source>%1 cannot be added: commentary sounds take no such sample rate or channels.</source>
        <translation>Impossible d&apos;ajouter %1 : les sons de commentaire n&apos;acceptent pas cette fréquence d&apos;échantillonnage ou ces canaux.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the number is not a sound number.</source>
        <translation>Impossible d&apos;ajouter %1 : ce numéro n&apos;est pas un numéro de son.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the folder already has %2.</source>
        <translation>Impossible d&apos;ajouter %1 : le dossier contient déjà %2.</translation>
    </message>
    <message>
        <source>%1 cannot be added: a record already names that number.</source>
        <translation>Impossible d&apos;ajouter %1 : un enregistrement utilise déjà ce numéro.</translation>
    </message>
    <message>
        <source>%1 cannot be added: every sound number is taken.</source>
        <translation>Impossible d&apos;ajouter %1 : tous les numéros de son sont pris.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it could not be encoded as a commentary sound.</source>
        <translation>Impossible d&apos;ajouter %1 : il n&apos;a pas pu être encodé en son de commentaire.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is read-only: %2</source>
        <translation>Impossible d&apos;ajouter %1 : le dossier des commentaires est en lecture seule : %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the disk of the commentary folder is full: %2</source>
        <translation>Impossible d&apos;ajouter %1 : le disque du dossier des commentaires est plein : %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the new sound file could not be written (%2).</source>
        <translation>Impossible d&apos;ajouter %1 : le nouveau fichier son n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound support refused it.</source>
        <translation>Impossible d&apos;ajouter %1 : la prise en charge du son l&apos;a refusé.</translation>
    </message>
    <message>
        <source>Add Sound…</source>
        <translation>Ajouter un son…</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Ajouter un son</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.opus *.mp3)</source>
        <translation>Fichiers son (*.wav *.flac *.ogg *.opus *.mp3)</translation>
    </message>
    <message>
        <source>Sounds cannot be added: the sound support is missing (%1).</source>
        <translation>Impossible d&apos;ajouter des sons : la prise en charge du son est absente (%1).</translation>
    </message>
    <message>
        <source>%1 is in the commentary folder now.</source>
        <translation>%1 est maintenant dans le dossier des commentaires.</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Son :</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Écrit sous le nom :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1, %2, as the folder&apos;s sounds</source>
        <translation>%1, %2, comme les sons du dossier</translation>
    </message>
    <message>
        <source>The folder has no sound to take the format from: choose one.</source>
        <translation>Le dossier n&apos;a aucun son dont prendre le format : choisissez-en un.</translation>
    </message>
    <message>
        <source>Trim the silence at the start and the end</source>
        <translation>Couper le silence au début et à la fin</translation>
    </message>
    <message>
        <source>Match the loudness of the folder&apos;s sounds</source>
        <translation>Ajuster le volume sonore à celui des sons du dossier</translation>
    </message>
    <message>
        <source>Fade in and out</source>
        <translation>Fondu en entrée et en sortie</translation>
    </message>
    <message>
        <source>The folder already has %1.</source>
        <translation>Le dossier contient déjà %1.</translation>
    </message>
    <message>
        <source>A record already names %1, but the folder has no %2. Give this sound that number?</source>
        <translation>Un enregistrement utilise déjà %1, mais le dossier n&apos;a pas de %2. Donner ce numéro à ce son ?</translation>
    </message>
    <message>
        <source>Waveform of the sound</source>
        <translation>Forme d&apos;onde du son</translation>
    </message>
    <message>
        <source>Sound number</source>
        <translation>Numéro de son</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>The input file is empty.</source>
        <translation>Le fichier d&apos;entrée est vide.</translation>
    </message>
    <message>
        <source>The input is neither a compressed relink table nor a zlib stream.</source>
        <translation>L&apos;entrée n&apos;est ni une table de relink compressée ni un flux zlib.</translation>
    </message>
    <message>
        <source>The input ends inside its 16-byte container header.</source>
        <translation>L&apos;entrée se termine à l&apos;intérieur de son en-tête de conteneur de 16 octets.</translation>
    </message>
    <message>
        <source>The header claims an expanded size above the 64 MiB limit.</source>
        <translation>L&apos;en-tête annonce une taille décompressée supérieure à la limite de 64 Mio.</translation>
    </message>
    <message>
        <source>The zlib stream is damaged.</source>
        <translation>Le flux zlib est endommagé.</translation>
    </message>
    <message>
        <source>The zlib stream ends early.</source>
        <translation>Le flux zlib se termine trop tôt.</translation>
    </message>
    <message>
        <source>The zlib stream is longer than the header says.</source>
        <translation>Le flux zlib est plus long que ne l&apos;indique l&apos;en-tête.</translation>
    </message>
    <message>
        <source>The expanded length differs from the header.</source>
        <translation>La longueur décompressée diffère de celle de l&apos;en-tête.</translation>
    </message>
    <message>
        <source>The expanded data exceeds the 64 MiB limit.</source>
        <translation>Les données décompressées dépassent la limite de 64 Mio.</translation>
    </message>
    <message>
        <source>The input file is too large.</source>
        <translation>Le fichier d&apos;entrée est trop gros.</translation>
    </message>
    <message>
        <source>The input file cannot be read.</source>
        <translation>Le fichier d&apos;entrée ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The old output file cannot be removed.</source>
        <translation>L&apos;ancien fichier de sortie ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The output file cannot be written.</source>
        <translation>Le fichier de sortie ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The compression failed.</source>
        <translation>La compression a échoué.</translation>
    </message>
    <message>
        <source>The zlib inflater failed.</source>
        <translation>Le décompresseur zlib a échoué.</translation>
    </message>
    <message>
        <source>There was not enough memory.</source>
        <translation>La mémoire était insuffisante.</translation>
    </message>
    <message>
        <source>The tool failed unexpectedly.</source>
        <translation>L&apos;outil a échoué de manière inattendue.</translation>
    </message>
    <message>
        <source>Edits the commentary relink table of a compressed relink file.</source>
        <translation>Modifie la table de relink des commentaires d&apos;un fichier de relink compressé.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Affiche la version du programme.</translation>
    </message>
    <message>
        <source>The relink file to open at start.</source>
        <translation>Le fichier de relink à ouvrir au démarrage.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
</context>
</TS>
