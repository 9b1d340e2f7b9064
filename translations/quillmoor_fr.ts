<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Quillmoor</name>
    <message>
        <source>ID %1 already has a record. Add another?</source>
        <translation>L&apos;ID %1 a déjà un enregistrement. En ajouter un autre&#xa0;?</translation>
    </message>
    <message>
        <source>This file is in the program&apos;s work folder, which is emptied after each save. Copy it to another folder and open it from there.</source>
        <translation>Ce fichier se trouve dans le dossier de travail du programme, qui est vidé après chaque enregistrement. Copiez-le dans un autre dossier et ouvrez-le depuis celui-ci.</translation>
    </message>
    <message>
        <source>The work folder is missing, so nothing can be opened or saved:</source>
        <translation>Le dossier de travail est absent&#xa0;: rien ne peut être ouvert ni enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>The file could not be copied into the work folder:</source>
        <translation>Le fichier n&apos;a pas pu être copié dans le dossier de travail&#xa0;:</translation>
    </message>
    <message>
        <source>An old file in the work folder could not be deleted:</source>
        <translation>Un ancien fichier du dossier de travail n&apos;a pas pu être supprimé&#xa0;:</translation>
    </message>
    <message>
        <source>The compression tool was not found:</source>
        <translation>L&apos;outil de compression est introuvable&#xa0;:</translation>
    </message>
    <message>
        <source>The compression tool cannot be run:</source>
        <translation>L&apos;outil de compression ne peut pas être lancé&#xa0;:</translation>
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
        <translation>L&apos;outil de compression n&apos;a écrit aucun fichier&#xa0;:</translation>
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
        <translation>La sortie de l&apos;outil de compression ne redonne pas la même table une fois décompressée&#xa0;:</translation>
    </message>
    <message>
        <source>The file could not be replaced; it is as it was before this save:</source>
        <translation>Le fichier n&apos;a pas pu être remplacé&#xa0;; il est tel qu&apos;il était avant cet enregistrement&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n other names (hard links) on this disk. Saving gives this name the new table; the other names keep the old contents. Save anyway?</source>
        <translation>
            <numerusform>%1 a %n autre nom (lien physique) sur ce disque. L&apos;enregistrement donne la nouvelle table à ce nom&#xa0;; l&apos;autre nom garde l&apos;ancien contenu. Enregistrer quand même&#xa0;?</numerusform>
            <numerusform>%1 a %n autres noms (liens physiques) sur ce disque. L&apos;enregistrement donne la nouvelle table à ce nom&#xa0;; les autres noms gardent l&apos;ancien contenu. Enregistrer quand même&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened. Overwrite it?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture. L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>This is no longer a plain file (it is now a folder, a device or a pipe), so it was not overwritten:</source>
        <translation>Ce n&apos;est plus un fichier ordinaire (c&apos;est maintenant un dossier, un périphérique ou un tube), il n&apos;a donc pas été écrasé&#xa0;:</translation>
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
        <translation>Dossier&#xa0;:</translation>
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
        <translation>Rien n&apos;a été collé&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier de -32768 à 32767 (%2 de l&apos;enregistrement de l&apos;ID %3).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the block reaches the column &quot;%1&quot;, which cannot be changed here.</source>
        <translation>Rien n&apos;a été collé&#xa0;: le bloc atteint la colonne «&#xa0;%1&#xa0;», qui ne peut pas être modifiée ici.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 wide, but only %n columns are shown from the current one on.</source>
        <translation>
            <numerusform>Rien n&apos;a été collé&#xa0;: le bloc fait %1 de large, mais seule %n colonne est affichée à partir de la colonne actuelle.</numerusform>
            <numerusform>Rien n&apos;a été collé&#xa0;: le bloc fait %1 de large, mais seules %n colonnes sont affichées à partir de la colonne actuelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was pasted: the block is %1 high, but only %n rows are shown from the current one on.</source>
        <translation>
            <numerusform>Rien n&apos;a été collé&#xa0;: le bloc fait %1 de haut, mais seule %n ligne est affichée à partir de la ligne actuelle.</numerusform>
            <numerusform>Rien n&apos;a été collé&#xa0;: le bloc fait %1 de haut, mais seules %n lignes sont affichées à partir de la ligne actuelle.</numerusform>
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
        <translation>Le fichier CSV n&apos;a pas pu être écrit&#xa0;:</translation>
    </message>
    <message>
        <source>The CSV file could not be read:</source>
        <translation>Le fichier CSV n&apos;a pas pu être lu&#xa0;:</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB.</source>
        <translation>Le fichier dépasse 64&#xa0;Mio.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The CSV file changes nothing in the table:</source>
        <translation>Le fichier CSV ne change rien à la table&#xa0;:</translation>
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
        <translation>Dossier des commentaires&#xa0;: %1</translation>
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
        <translation>Plan&#xa0;:</translation>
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
        <translation>La liste des équipes est absente ou vide&#xa0;: les équipes ne peuvent pas être choisies par leur nom. Choisissez plutôt les enregistrements dans la liste des ID&#xa0;:</translation>
    </message>
    <message>
        <source>The team list is larger than 1 MiB and was not read:</source>
        <translation>La liste des équipes dépasse 1&#xa0;Mio et n&apos;a pas été lue&#xa0;:</translation>
    </message>
    <message>
        <source>The team list has a line longer than 1,024 characters and was not read:</source>
        <translation>La liste des équipes a une ligne de plus de 1&#xa0;024 caractères et n&apos;a pas été lue&#xa0;:</translation>
    </message>
    <message>
        <source>The value box &quot;%1&quot; holds no whole number. Type a number from -32768 to 32767, then save again.</source>
        <translation>La case de valeur «&#xa0;%1&#xa0;» ne contient pas de nombre entier. Tapez un nombre de -32768 à 32767, puis enregistrez de nouveau.</translation>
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
        <translation>Valeur de relink du premier son de l&apos;équipe&#xa0;:</translation>
    </message>
    <message>
        <source>Relink Value For Second Team Name :</source>
        <translation>Valeur de relink du second nom de l&apos;équipe&#xa0;:</translation>
    </message>
    <message>
        <source>Relink Value For ID of Other Sounds Of The Team:</source>
        <translation>Valeur de relink de l&apos;ID des autres sons&#xa0;:</translation>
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
        <translation>Aucun fichier n&apos;a été choisi&#xa0;!</translation>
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
        <translation>%1 ne peut pas être ouvert&#xa0;: ce fichier n&apos;existe pas.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 was opened: a window holds one table, so the other %n dropped files were not.</source>
        <translation>
            <numerusform>Seul %1 a été ouvert&#xa0;: une fenêtre contient une seule table, l&apos;autre fichier déposé ne l&apos;a donc pas été.</numerusform>
            <numerusform>Seul %1 a été ouvert&#xa0;: une fenêtre contient une seule table, les %n autres fichiers déposés ne l&apos;ont donc pas été.</numerusform>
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
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). Restore them?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification, le %2 à %3). La restaurer&#xa0;?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications, la dernière le %2 à %3). Les restaurer&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification, le %2 à %3). Le fichier a changé sur le disque depuis. Restaurer la modification sur le fichier tel qu&apos;il est maintenant&#xa0;?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications, la dernière le %2 à %3). Le fichier a changé sur le disque depuis. Restaurer les modifications sur le fichier tel qu&apos;il est maintenant&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes, the last on %2 at %3), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification, le %2 à %3), et le fichier n&apos;existe plus. La restaurer dans un nouveau fichier&#xa0;?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications, la dernière le %2 à %3), et le fichier n&apos;existe plus. Les restaurer dans un nouveau fichier&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not the table those changes were made on: it has changed since. Restore them onto it as it is now?</source>
        <translation>%1 n&apos;est pas la table sur laquelle ces modifications ont été faites&#xa0;: elle a changé depuis. Les restaurer sur elle telle qu&apos;elle est maintenant&#xa0;?</translation>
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
        <translation>Le nouveau fichier n&apos;a pas pu être écrit&#xa0;:</translation>
    </message>
    <message>
        <source>The changes to %1 were not restored; they are kept and offered again at the next start.</source>
        <translation>Les modifications de %1 n&apos;ont pas été restaurées&#xa0;; elles sont conservées et seront proposées de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>These records of unsaved changes could not be read, and were kept aside:</source>
        <translation>Ces relevés de modifications non enregistrées n&apos;ont pas pu être lus et ont été mis de côté&#xa0;:</translation>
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
        <translation>La traduction en %1 est absente&#xa0;: Quillmoor s&apos;affiche en anglais.</translation>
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
        <translation>Ce n&apos;est pas une table de relink&#xa0;: sa première signature n&apos;est pas 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: sa deuxième signature n&apos;est pas 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: son décalage des données n&apos;est pas 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: sa troisième signature n&apos;est pas -16.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: un champ réservé de l&apos;en-tête n&apos;est pas 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: son nombre d&apos;enregistrements n&apos;est pas positif.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: sa taille de données n&apos;est pas positive.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>La table de relink ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>La table de relink est incomplète&#xa0;: le fichier se termine avant son dernier enregistrement.</translation>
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
            <numerusform>Importation d&apos;enregistrements&#xa0;: %1 modifiés, %n ajouté</numerusform>
            <numerusform>Importation d&apos;enregistrements&#xa0;: %1 modifiés, %n ajoutés</numerusform>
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
        <translation>Les sons ne peuvent pas être joués&#xa0;: la prise en charge du son est absente (%1).</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s sound plugin</source>
        <translation>%1 n&apos;est pas le module de son de ce programme</translation>
    </message>
    <message>
        <source>The commentary folder is not there any more: %1</source>
        <translation>Le dossier des commentaires n&apos;existe plus&#xa0;: %1</translation>
    </message>
    <message>
        <source>The commentary folder cannot be read: %1 (%2)</source>
        <translation>Le dossier des commentaires ne peut pas être lu&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>There is no sound file %1 in the commentary folder.</source>
        <translation>Il n&apos;y a pas de fichier son %1 dans le dossier des commentaires.</translation>
    </message>
    <message>
        <source>The sound file cannot be read: %1 (%2)</source>
        <translation>Le fichier son ne peut pas être lu&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>The sound file is empty: %1</source>
        <translation>Le fichier son est vide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound file is too large to be a commentary sound: %1</source>
        <translation>Le fichier son est trop gros pour un son de commentaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound file is not ADX sound: %1</source>
        <translation>Le fichier son n&apos;est pas un son ADX&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound file is damaged and cannot be played: %1</source>
        <translation>Le fichier son est endommagé et ne peut pas être joué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound file is cut short and cannot be played: %1</source>
        <translation>Le fichier son est tronqué et ne peut pas être joué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound file is too long to be a commentary sound: %1</source>
        <translation>Le fichier son est trop long pour un son de commentaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound file holds no sound: %1</source>
        <translation>Le fichier son ne contient aucun son&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound file could not be decoded: %1</source>
        <translation>Le fichier son n&apos;a pas pu être décodé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No sound output device was found, so %1 cannot be played.</source>
        <translation>Aucun périphérique de sortie audio n&apos;a été trouvé&#xa0;: %1 ne peut pas être joué.</translation>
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
            <numerusform>le périphérique de sortie n&apos;accepte pas %1&#xa0;Hz, %n canal</numerusform>
            <numerusform>le périphérique de sortie n&apos;accepte pas %1&#xa0;Hz, %n canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>the output device refused the sound</source>
        <translation>le périphérique de sortie a refusé le son</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB, so it was not read: Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Le fichier de paramètres %1 dépasse 1&#xa0;Mio, il n&apos;a donc pas été lu&#xa0;: Quillmoor démarre avec ses réglages par défaut et ne garde aucun paramètre de cette session.</translation>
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
            <numerusform>%1&#xa0;: %n fichier son</numerusform>
            <numerusform>%1&#xa0;: %n fichiers son</numerusform>
        </translation>
    </message>
    <message>
        <source>Next free number: %1 (%2 is in the folder, no record uses it)</source>
        <translation>Prochain numéro libre&#xa0;: %1 (%2 est dans le dossier, aucun enregistrement ne l&apos;utilise)</translation>
    </message>
    <message>
        <source>Next free number: %1 (no record uses it; the folder has no %2)</source>
        <translation>Prochain numéro libre&#xa0;: %1 (aucun enregistrement ne l&apos;utilise&#xa0;; le dossier n&apos;a pas de %2)</translation>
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
        <translation>le fichier est un texte UTF-16 tronqué ou endommagé&#xa0;; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>il n&apos;y a pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: %2 Quillmoor starts with its defaults and keeps no settings of this run.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas été lu&#xa0;: %2 Quillmoor démarre avec ses réglages par défaut et ne garde aucun paramètre de cette session.</translation>
    </message>
    <message>
        <source>The translation into %1 is damaged, so Quillmoor is shown in English.</source>
        <translation>La traduction en %1 est endommagée&#xa0;: Quillmoor s&apos;affiche en anglais.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the cell that starts &quot;%1…&quot; is too long to be a value (%2 of the record of ID %3).</source>
        <translation>Rien n&apos;a été collé&#xa0;: la cellule qui commence par «&#xa0;%1…&#xa0;» est trop longue pour être une valeur (%2 de l&apos;enregistrement de l&apos;ID %3).</translation>
    </message>
    <message>
        <source>Discard All</source>
        <translation>Tout abandonner</translation>
    </message>
    <message>
        <source>Quillmoor closed without saving changes to several tables:
%1
Restore the changes to %2 into this window? The others are kept and offered again at the next start.</source>
        <translation>Quillmoor s&apos;est fermé sans enregistrer les modifications de plusieurs tables&#xa0;:
%1
Restaurer les modifications de %2 dans cette fenêtre&#xa0;? Les autres sont conservées et seront proposées de nouveau au prochain démarrage.</translation>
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
        <translation>Les modifications non enregistrées de ces fichiers sont en cours de restauration dans une autre fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>Unsaved changes are not protected against a crash: %1</source>
        <translation>Les modifications non enregistrées ne sont pas protégées contre un plantage&#xa0;: %1</translation>
    </message>
    <message>
        <source>ID %1: record not in the table</source>
        <translation>ID %1&#xa0;: enregistrement absent de la table</translation>
    </message>
    <message>
        <source>add ID %1: the table already has a record of this ID</source>
        <translation>ajout de l&apos;ID %1&#xa0;: la table a déjà un enregistrement de cet ID</translation>
    </message>
    <message>
        <source>remove ID %1: the record is not the last in the table</source>
        <translation>retrait de l&apos;ID %1&#xa0;: l&apos;enregistrement n&apos;est pas le dernier de la table</translation>
    </message>
    <message>
        <source>Not listed here: %1</source>
        <translation>Non listées ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>These changes to %1 do not fit the table as it is now:

%2

Restore the other changes without them?</source>
        <translation>Ces modifications de %1 ne conviennent pas à la table telle qu&apos;elle est maintenant&#xa0;:

%2

Restaurer les autres modifications sans elles&#xa0;?</translation>
    </message>
    <message>
        <source>None of the changes to %1 fit the table as it is now:

%2</source>
        <translation>Aucune des modifications de %1 ne convient à la table telle qu&apos;elle est maintenant&#xa0;:

%2</translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). Restore them?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification). La restaurer&#xa0;?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications). Les restaurer&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes). The file has changed on disk since. Restore the changes onto the file as it is now?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification). Le fichier a changé sur le disque depuis. Restaurer la modification sur le fichier tel qu&apos;il est maintenant&#xa0;?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications). Le fichier a changé sur le disque depuis. Restaurer les modifications sur le fichier tel qu&apos;il est maintenant&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillmoor closed without saving changes to %1 (%n changes), and the file is no longer there. Restore them into a new file?</source>
        <translation>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer la modification de %1 (%n modification), et le fichier n&apos;existe plus. La restaurer dans un nouveau fichier&#xa0;?</numerusform>
            <numerusform>Quillmoor s&apos;est fermé sans enregistrer les modifications de %1 (%n modifications), et le fichier n&apos;existe plus. Les restaurer dans un nouveau fichier&#xa0;?</numerusform>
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
        <translation>Ce fichier n&apos;a pas été ajouté à la fusion&#xa0;:</translation>
    </message>
    <message>
        <source>It could not be read as a relink table:</source>
        <translation>Il n&apos;a pas pu être lu comme table de relink&#xa0;:</translation>
    </message>
    <message>
        <source>It is neither a relink table nor a CSV patch (as a patch, line %1: %2).</source>
        <translation>Ce n&apos;est ni une table de relink ni un correctif CSV (comme correctif, ligne %1&#xa0;: %2).</translation>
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
        <translation>Le correctif nomme des colonnes qui ne sont aucun champ que la fusion prend&#xa0;: %1.</translation>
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
        <translation>Entrée prend la valeur de la cellule. Ctrl+1 à Ctrl+9 prennent les enregistrements de ce mod pour les lignes sélectionnées, Ctrl+0 ceux de la base&#xa0;; Ctrl+Maj+1 à Ctrl+Maj+9 font gagner ce mod partout. Ctrl+Z annule un choix.</translation>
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
        <translation>Impossible d&apos;ajouter %1&#xa0;: le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file cannot be read (%2).</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le fichier ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the file is too large for a commentary sound.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le fichier est trop gros pour un son de commentaire.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it is not a WAV, FLAC, Ogg Vorbis or Opus, or MP3 sound.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: ce n&apos;est pas un son WAV, FLAC, Ogg Vorbis ou Opus, ni MP3.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound in it is damaged.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le son qu&apos;il contient est endommagé.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it lasts longer than a minute.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: il dure plus d&apos;une minute.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it holds no sound, or silence only.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: il ne contient aucun son, ou seulement du silence.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is not there any more: %2</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le dossier des commentaires n&apos;existe plus&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder cannot be read (%2).</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le dossier des commentaires ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: no sample rate was chosen for the folder.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: aucune fréquence d&apos;échantillonnage n&apos;a été choisie pour le dossier.</translation>
    </message>
    <message>
        <source>%1 cannot be added: commentary sounds take no such sample rate or channels.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: les sons de commentaire n&apos;acceptent pas cette fréquence d&apos;échantillonnage ou ces canaux.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the number is not a sound number.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: ce numéro n&apos;est pas un numéro de son.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the folder already has %2.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le dossier contient déjà %2.</translation>
    </message>
    <message>
        <source>%1 cannot be added: a record already names that number.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: un enregistrement utilise déjà ce numéro.</translation>
    </message>
    <message>
        <source>%1 cannot be added: every sound number is taken.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: tous les numéros de son sont pris.</translation>
    </message>
    <message>
        <source>%1 cannot be added: it could not be encoded as a commentary sound.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: il n&apos;a pas pu être encodé en son de commentaire.</translation>
    </message>
    <message>
        <source>%1 cannot be added: the commentary folder is read-only: %2</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le dossier des commentaires est en lecture seule&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the disk of the commentary folder is full: %2</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le disque du dossier des commentaires est plein&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be added: the new sound file could not be written (%2).</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le nouveau fichier son n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be added: the sound support refused it.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: la prise en charge du son l&apos;a refusé.</translation>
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
        <translation>Impossible d&apos;ajouter des sons&#xa0;: la prise en charge du son est absente (%1).</translation>
    </message>
    <message>
        <source>%1 is in the commentary folder now.</source>
        <translation>%1 est maintenant dans le dossier des commentaires.</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durée&#xa0;:</translation>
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
        <translation>Numéro&#xa0;:</translation>
    </message>
    <message>
        <source>Written as:</source>
        <translation>Écrit sous le nom&#xa0;:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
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
        <translation>Le dossier n&apos;a aucun son dont prendre le format&#xa0;: choisissez-en un.</translation>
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
        <translation>Un enregistrement utilise déjà %1, mais le dossier n&apos;a pas de %2. Donner ce numéro à ce son&#xa0;?</translation>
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
        <translation>L&apos;entrée se termine à l&apos;intérieur de son en-tête de conteneur de 16&#xa0;octets.</translation>
    </message>
    <message>
        <source>The header claims an expanded size above the 64 MiB limit.</source>
        <translation>L&apos;en-tête annonce une taille décompressée supérieure à la limite de 64&#xa0;Mio.</translation>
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
        <translation>Les données décompressées dépassent la limite de 64&#xa0;Mio.</translation>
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
    <message>
        <source>the column %1 stands twice</source>
        <translation>la colonne %1 figure deux fois</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 n&apos;est ni un entier de 16 bits ni national, nationals ou club</translation>
    </message>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 n&apos;est pas un entier de 16 bits</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 est hors de 1..32767</translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>la ligne a %n cellule, l&apos;en-tête %1</numerusform>
            <numerusform>la ligne a %n cellules, l&apos;en-tête %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmoor-cli</name>
    <message>
        <source>%1 %2 is not a 16-bit integer</source>
        <translation>%1 %2 n&apos;est pas un entier de 16 bits</translation>
    </message>
    <message>
        <source>%1 (see quillmoor-cli --help)</source>
        <translation>%1 (voir quillmoor-cli --help)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 cannot be given together with %2</source>
        <translation>%1 ne peut pas être donné avec %2</translation>
    </message>
    <message>
        <source>%1 cannot take the value %2</source>
        <translation>%1 ne peut pas prendre la valeur %2</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 est obligatoire</translation>
    </message>
    <message>
        <source>%1 needs %2 too</source>
        <translation>%1 a aussi besoin de %2</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 a besoin d&apos;une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 was given the wrong number of values</source>
        <translation>%1 a reçu un nombre de valeurs incorrect</translation>
    </message>
    <message>
        <source>%2 cannot take the value %1</source>
        <translation>%2 ne peut pas prendre la valeur %1</translation>
    </message>
    <message>
        <source>--prefer %1 names none of the mods</source>
        <translation>--prefer %1 ne nomme aucun des mods</translation>
    </message>
    <message>
        <source>Apply a CSV patch to each FILE: every file is read and every row checked before any file is replaced.</source>
        <translation>Appliquer un correctif CSV à chaque FILE&#xa0;: chaque fichier est lu et chaque ligne vérifiée avant qu&apos;un fichier soit remplacé.</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Afficher la version du programme et quitter</translation>
    </message>
    <message>
        <source>Excludes</source>
        <extracomment>In --help, before the options an option cannot be given with; a colon follows.</extracomment>
        <translation>Exclut&#xa0;</translation>
    </message>
    <message>
        <source>List the sound files of FOLDER that do not decode, with the reason; exit 0 when every one decodes, 1 when some do not.</source>
        <translation>Lister les fichiers son de FOLDER qui ne se décodent pas, avec la raison&#xa0;; code de sortie 0 quand tous se décodent, 1 sinon.</translation>
    </message>
    <message>
        <source>Make an audio file (WAV, FLAC, Ogg Vorbis or Opus, MP3) into a commentary sound of FOLDER, at the rate and channels of its sounds, and print the number it takes.</source>
        <translation>Faire d&apos;un fichier audio (WAV, FLAC, Ogg Vorbis ou Opus, MP3) un son de commentaire de FOLDER, à la fréquence et aux canaux de ses sons, et afficher le numéro qu&apos;il prend.</translation>
    </message>
    <message>
        <source>Make commentary sounds and check a commentary folder.</source>
        <translation>Créer des sons de commentaire et vérifier un dossier de commentaires.</translation>
    </message>
    <message>
        <source>Merge MODs (relink tables or CSV patches) over the BASE table, three-way and field by field; exit 3, writing nothing, when conflicts are left unsettled.</source>
        <translation>Fusionner les MOD (tables de relink ou correctifs CSV) sur la table BASE, à trois voies et champ par champ&#xa0;; code de sortie 3, sans rien écrire, quand des conflits restent non résolus.</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>In --help, before the options an option needs; a colon follows.</extracomment>
        <translation>Nécessite&#xa0;</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>In --help&apos;s usage line: where the options go.</extracomment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options&#xa0;</translation>
    </message>
    <message>
        <source>Positionals</source>
        <extracomment>A heading of --help, followed by a colon: the arguments named by their place.</extracomment>
        <translation>Arguments&#xa0;</translation>
    </message>
    <message>
        <source>Print the records as an aligned table.</source>
        <translation>Afficher les enregistrements sous forme de table alignée.</translation>
    </message>
    <message>
        <source>Print the records that differ, field by field; exit 0 when the tables are equal, 1 when they differ.</source>
        <translation>Afficher les enregistrements qui diffèrent, champ par champ&#xa0;; code de sortie 0 si les tables sont égales, 1 si elles diffèrent.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <extracomment>In --help, after an option that must be given.</extracomment>
        <translation>OBLIGATOIRE</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <extracomment>In --help&apos;s usage line: where the command goes.</extracomment>
        <translation>SOUS-COMMANDE</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <extracomment>In --help&apos;s usage line: where the commands go.</extracomment>
        <translation>SOUS-COMMANDES</translation>
    </message>
    <message>
        <source>Set one ID&apos;s values in each FILE, as a one-row patch would.</source>
        <translation>Fixer les valeurs d&apos;un ID dans chaque FILE, comme le ferait un correctif d&apos;une ligne.</translation>
    </message>
    <message>
        <source>Shows, exports, patches and compares relink tables: the game&apos;s compressed container, a bare zlib stream or an expanded table, each written back in the form it was read.</source>
        <translation>Affiche, exporte, corrige et compare des tables de relink&#xa0;: le conteneur compressé du jeu, un simple flux zlib ou une table décompressée, chacune réécrite sous la forme où elle a été lue.</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Sous-commandes&#xa0;</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>In --help, the kind of a value: any text, such as a file&apos;s name.</extracomment>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>The expanded file could not be opened.</source>
        <translation>Le fichier décompressé n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The expanded file was not found.</source>
        <translation>Le fichier décompressé est introuvable.</translation>
    </message>
    <message>
        <source>The relink table could not be read.</source>
        <translation>La table de relink n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The relink table holds no records.</source>
        <translation>La table de relink ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <source>The relink table is incomplete: the file ends before its last record.</source>
        <translation>La table de relink est incomplète&#xa0;: le fichier se termine avant son dernier enregistrement.</translation>
    </message>
    <message>
        <source>This is not a relink table: a reserved header field is not 0.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: un champ réservé de l&apos;en-tête n&apos;est pas 0.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data offset is not 32.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: son décalage des données n&apos;est pas 32.</translation>
    </message>
    <message>
        <source>This is not a relink table: its data size is not positive.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: sa taille de données n&apos;est pas positive.</translation>
    </message>
    <message>
        <source>This is not a relink table: its first signature is not 1.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: sa première signature n&apos;est pas 1.</translation>
    </message>
    <message>
        <source>This is not a relink table: its record count is not positive.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: son nombre d&apos;enregistrements n&apos;est pas positif.</translation>
    </message>
    <message>
        <source>This is not a relink table: its second signature is not 8.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: sa deuxième signature n&apos;est pas 8.</translation>
    </message>
    <message>
        <source>This is not a relink table: its third signature is not -16.</source>
        <translation>Ce n&apos;est pas une table de relink&#xa0;: sa troisième signature n&apos;est pas -16.</translation>
    </message>
    <message>
        <source>Usage</source>
        <extracomment>A heading of --help, followed by a colon.</extracomment>
        <translation>Utilisation&#xa0;</translation>
    </message>
    <message>
        <source>Write the table as CSV, on standard output by default.</source>
        <translation>Écrire la table en CSV, sur la sortie standard par défaut.</translation>
    </message>
    <message>
        <source>a command is required</source>
        <translation>une commande est requise</translation>
    </message>
    <message>
        <source>a number, or national, nationals or club</source>
        <translation>un nombre, ou national, nationals ou club</translation>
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
        <source>an argument was not expected: %1</source>
        <translation>un argument n&apos;était pas attendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation>un autre programme a ouvert ce fichier</translation>
    </message>
    <message>
        <source>arguments were not expected: %1</source>
        <translation>des arguments n&apos;étaient pas attendus&#xa0;: %1</translation>
    </message>
    <message>
        <source>every number from 0 to 32767 is taken</source>
        <translation>tous les numéros de 0 à 32767 sont pris</translation>
    </message>
    <message>
        <source>id %1 is not a whole number</source>
        <translation>id %1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>id %1 is outside 1..32767</source>
        <translation>id %1 est hors de 1..32767</translation>
    </message>
    <message>
        <source>it holds the base&apos;s records, so it changes nothing</source>
        <translation>il contient les enregistrements de la base, il ne change donc rien</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a file this merge reads</source>
        <translation>c&apos;est un fichier que cette fusion lit</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a table this export reads</source>
        <translation>c&apos;est une table que cet export lit</translation>
    </message>
    <message>
        <source>it is neither a relink table nor a CSV patch (as a patch, line %1: %2)</source>
        <translation>ce n&apos;est ni une table de relink ni un correctif CSV (en tant que correctif, ligne %1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>it is no sound that can be read (WAV, FLAC, Ogg Vorbis or Opus, MP3)</source>
        <translation>ce n&apos;est pas un son lisible (WAV, FLAC, Ogg Vorbis ou Opus, MP3)</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is the base this merge reads; --in-place writes over it</source>
        <translation>c&apos;est la base que cette fusion lit&#xa0;; --in-place écrit par-dessus</translation>
    </message>
    <message>
        <source>it is the merged table&apos;s file</source>
        <translation>c&apos;est le fichier de la table fusionnée</translation>
    </message>
    <message>
        <source>it is the same file as %1</source>
        <translation>c&apos;est le même fichier que %1</translation>
    </message>
    <message>
        <source>its folder cannot be read: %1</source>
        <translation>son dossier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written to: %1</source>
        <translation>son dossier n&apos;est pas accessible en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>its header does not give 48-byte records (data size %1, record count %2)</source>
        <translation>son en-tête ne donne pas des enregistrements de 48 octets (taille des données %1, nombre d&apos;enregistrements %2)</translation>
    </message>
    <message>
        <source>keep the silence before and after the sound</source>
        <translation>garder le silence avant et après le son</translation>
    </message>
    <message>
        <source>keep the sound&apos;s own loudness instead of matching the folder&apos;s</source>
        <translation>garder la sonie propre du son au lieu de l&apos;aligner sur celle du dossier</translation>
    </message>
    <message>
        <source>merge needs -o FILE, --in-place or --dry-run</source>
        <translation>merge a besoin de -o FILE, --in-place ou --dry-run</translation>
    </message>
    <message>
        <source>merge needs at least one mod</source>
        <translation>merge a besoin d&apos;au moins un mod</translation>
    </message>
    <message>
        <source>no file was changed</source>
        <translation>aucun fichier n&apos;a été modifié</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>number %1 is taken by a record</source>
        <translation>le numéro %1 est pris par un enregistrement</translation>
    </message>
    <message>
        <source>number %1 is taken: the folder has %2</source>
        <translation>le numéro %1 est pris&#xa0;: le dossier contient %2</translation>
    </message>
    <message>
        <source>only the records that differ from ORIGINAL at the same position, and those beyond its count</source>
        <translation>seulement les enregistrements qui diffèrent d&apos;ORIGINAL à la même position, et ceux au-delà de son nombre</translation>
    </message>
    <message>
        <source>print the changes and write nothing</source>
        <translation>afficher les modifications sans rien écrire</translation>
    </message>
    <message>
        <source>print the conflicts and write nothing</source>
        <translation>afficher les conflits sans rien écrire</translation>
    </message>
    <message>
        <source>replace a file that has other names (hard links) too; the other names keep the old table</source>
        <translation>remplacer aussi un fichier qui a d&apos;autres noms (liens physiques)&#xa0;; les autres noms gardent l&apos;ancienne table</translation>
    </message>
    <message>
        <source>replaced: %1; not replaced: %2</source>
        <translation>remplacés&#xa0;: %1&#xa0;; non remplacés&#xa0;: %2</translation>
    </message>
    <message>
        <source>settle each conflict MOD takes part in by its value; may be given again for the next preference</source>
        <translation>résoudre chaque conflit auquel MOD prend part par sa valeur&#xa0;; peut être répété pour la préférence suivante</translation>
    </message>
    <message>
        <source>settle the other conflicts by the last mod that takes part in each</source>
        <translation>résoudre les autres conflits par le dernier mod qui prend part à chacun</translation>
    </message>
    <message>
        <source>status %1 is neither a 16-bit integer nor national, nationals or club</source>
        <translation>status %1 n&apos;est ni un entier de 16 bits ni national, nationals ou club</translation>
    </message>
    <message>
        <source>text after the closing quote of a cell</source>
        <translation>du texte après le guillemet fermant d&apos;une cellule</translation>
    </message>
    <message>
        <source>the CSV patch</source>
        <translation>le correctif CSV</translation>
    </message>
    <message>
        <source>the audio file</source>
        <translation>le fichier audio</translation>
    </message>
    <message>
        <source>the column %1 stands twice</source>
        <translation>la colonne %1 figure deux fois</translation>
    </message>
    <message>
        <source>the commentary folder</source>
        <translation>le dossier de commentaires</translation>
    </message>
    <message>
        <source>the decoding library failed on the sound</source>
        <translation>la bibliothèque de décodage a échoué sur le son</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file is UTF-16 text that is cut or damaged; save it as UTF-8</source>
        <translation>le fichier est un texte UTF-16 tronqué ou endommagé&#xa0;; enregistrez-le en UTF-8</translation>
    </message>
    <message>
        <source>the file is mounted over its folder&apos;s disk, so a new file cannot be renamed over it</source>
        <translation>le fichier est monté par-dessus le disque de son dossier, un nouveau fichier ne peut donc pas être renommé par-dessus</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file is too large for a sound (more than 48 MiB)</source>
        <translation>le fichier est trop gros pour un son (plus de 48 Mio)</translation>
    </message>
    <message>
        <source>the first relink table file</source>
        <translation>le premier fichier de table de relink</translation>
    </message>
    <message>
        <source>the first sound&apos;s number</source>
        <translation>le numéro du premier son</translation>
    </message>
    <message>
        <source>the folder cannot be read: %1</source>
        <translation>le dossier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder has no ADX sound to take the rate and channels from</source>
        <translation>le dossier n&apos;a aucun son ADX dont reprendre la fréquence et les canaux</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder&apos;s sounds have a rate or channel count that ADX does not take</source>
        <translation>les sons du dossier ont une fréquence ou un nombre de canaux qu&apos;ADX n&apos;accepte pas</translation>
    </message>
    <message>
        <source>the header names no id column</source>
        <translation>l&apos;en-tête ne nomme aucune colonne id</translation>
    </message>
    <message>
        <source>the link leads to no file: %1</source>
        <translation>le lien ne mène à aucun fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>the mods: relink tables or CSV patches, in order</source>
        <translation>les mods&#xa0;: tables de relink ou correctifs CSV, dans l&apos;ordre</translation>
    </message>
    <message>
        <source>the number must be 0 to 32767</source>
        <translation>le numéro doit être compris entre 0 et 32767</translation>
    </message>
    <message>
        <source>the number to take, 0 to 32767; by default the smallest that no sound of the folder has</source>
        <translation>le numéro à prendre, de 0 à 32767&#xa0;; par défaut le plus petit qu&apos;aucun son du dossier n&apos;a</translation>
    </message>
    <message>
        <source>the patch names columns of no field a merge takes: %1</source>
        <translation>le correctif nomme des colonnes qui ne sont aucun champ d&apos;une fusion&#xa0;: %1</translation>
    </message>
    <message>
        <source>the relink table file</source>
        <translation>le fichier de table de relink</translation>
    </message>
    <message>
        <source>the relink table files</source>
        <translation>les fichiers de table de relink</translation>
    </message>
    <message>
        <source>the row has no id</source>
        <translation>la ligne n&apos;a pas d&apos;id</translation>
    </message>
    <message>
        <source>the second relink table file</source>
        <translation>le second fichier de table de relink</translation>
    </message>
    <message>
        <source>the second-name sound&apos;s number</source>
        <translation>le numéro du son du second nom</translation>
    </message>
    <message>
        <source>the sound could not be encoded as ADX</source>
        <translation>le son n&apos;a pas pu être encodé en ADX</translation>
    </message>
    <message>
        <source>the sound could not be written: %1</source>
        <translation>le son n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>the sound has no samples, or is silent throughout</source>
        <translation>le son n&apos;a aucun échantillon ou n&apos;est que silence</translation>
    </message>
    <message>
        <source>the sound is damaged: it does not decode</source>
        <translation>le son est endommagé&#xa0;: il ne se décode pas</translation>
    </message>
    <message>
        <source>the sound is longer than 60 seconds</source>
        <translation>le son dure plus de 60 secondes</translation>
    </message>
    <message>
        <source>the table the mods were made from</source>
        <translation>la table à partir de laquelle les mods ont été faits</translation>
    </message>
    <message>
        <source>the team ID, 1 to 32767</source>
        <translation>l&apos;ID de l&apos;équipe, de 1 à 32767</translation>
    </message>
    <message>
        <source>the value is empty</source>
        <translation>la valeur est vide</translation>
    </message>
    <message>
        <source>there is no header row</source>
        <translation>il n&apos;y a pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>there is not enough free space on its disk</source>
        <translation>il n&apos;y a pas assez d&apos;espace libre sur son disque</translation>
    </message>
    <message>
        <source>unexpected failure: %1</source>
        <translation>échec inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; vouliez-vous dire «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; les commandes sont %2</translation>
    </message>
    <message>
        <source>write every touched record and field as CSV into this file; - is standard output</source>
        <translation>écrire chaque enregistrement et champ touché en CSV dans ce fichier&#xa0;; - est la sortie standard</translation>
    </message>
    <message>
        <source>write the CSV into this file instead; - is standard output</source>
        <translation>écrire le CSV dans ce fichier à la place&#xa0;; - est la sortie standard</translation>
    </message>
    <message>
        <source>write the merged table into this file</source>
        <translation>écrire la table fusionnée dans ce fichier</translation>
    </message>
    <message>
        <source>write the merged table over BASE</source>
        <translation>écrire la table fusionnée par-dessus BASE</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts are left unsettled; settle them with --prefer MOD or --order</source>
        <translation>
            <numerusform>%n conflit reste non résolu&#xa0;; résolvez-le avec --prefer MOD ou --order</numerusform>
            <numerusform>%n conflits restent non résolus&#xa0;; résolvez-les avec --prefer MOD ou --order</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its records are %n bytes long, not the 48 of a relink table</source>
        <translation>
            <numerusform>ses enregistrements font %n octet, pas les 48 d&apos;une table de relink</numerusform>
            <numerusform>ses enregistrements font %n octets, pas les 48 d&apos;une table de relink</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>merge takes at most %n mods</source>
        <translation>
            <numerusform>merge accepte au plus %n mod</numerusform>
            <numerusform>merge accepte au plus %n mods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has %n other names (hard links), which would keep the old table; --break-hard-links replaces this name only</source>
        <translation>
            <numerusform>le fichier a %n autre nom (lien physique), qui garderait l&apos;ancienne table&#xa0;; --break-hard-links ne remplace que ce nom</numerusform>
            <numerusform>le fichier a %n autres noms (liens physiques), qui garderaient l&apos;ancienne table&#xa0;; --break-hard-links ne remplace que ce nom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row has %n cells, the header %1</source>
        <translation>
            <numerusform>la ligne a %n cellule, l&apos;en-tête %1</numerusform>
            <numerusform>la ligne a %n cellules, l&apos;en-tête %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the input file is empty</source>
        <translation>le fichier d&apos;entrée est vide</translation>
    </message>
    <message>
        <source>the input is neither a compressed container nor a zlib stream</source>
        <translation>l&apos;entrée n&apos;est ni un conteneur compressé ni un flux zlib</translation>
    </message>
    <message>
        <source>the input ends inside its 16-byte container header</source>
        <translation>l&apos;entrée se termine dans son en-tête de conteneur de 16&#xa0;octets</translation>
    </message>
    <message>
        <source>the header claims an expanded size above the 64 MiB limit</source>
        <translation>l&apos;en-tête annonce une taille décompressée au-delà de la limite de 64&#xa0;Mio</translation>
    </message>
    <message>
        <source>the zlib stream is damaged</source>
        <translation>le flux zlib est endommagé</translation>
    </message>
    <message>
        <source>the zlib stream ends early</source>
        <translation>le flux zlib se termine trop tôt</translation>
    </message>
    <message>
        <source>the zlib stream is longer than the header says</source>
        <translation>le flux zlib est plus long que ne l&apos;indique l&apos;en-tête</translation>
    </message>
    <message>
        <source>the expanded length differs from the header</source>
        <translation>la longueur décompressée diffère de l&apos;en-tête</translation>
    </message>
    <message>
        <source>the expanded data exceeds the 64 MiB limit</source>
        <translation>les données décompressées dépassent la limite de 64&#xa0;Mio</translation>
    </message>
    <message>
        <source>the input file is too large</source>
        <translation>le fichier d&apos;entrée est trop volumineux</translation>
    </message>
    <message>
        <source>cannot read the input file</source>
        <translation>impossible de lire le fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>cannot remove the old output file</source>
        <translation>impossible de supprimer l&apos;ancien fichier de sortie</translation>
    </message>
    <message>
        <source>cannot write the output file</source>
        <translation>impossible d&apos;écrire le fichier de sortie</translation>
    </message>
    <message>
        <source>compression failed</source>
        <translation>la compression a échoué</translation>
    </message>
    <message>
        <source>the zlib inflater failed</source>
        <translation>le décompresseur zlib a échoué</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>échec inattendu</translation>
    </message>
    <message>
        <source>the sound commands cannot be loaded: %1</source>
        <translation>les commandes de son ne peuvent pas être chargées&#xa0;: %1</translation>
    </message>
</context>
</TS>
