<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ArtWork</name>
    <message>
        <source>Audio and video to MP3</source>
        <translation>Audio et vidéo en MP3</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>no SoundFont for MIDI files could be loaded</source>
        <translation>aucune banque de sons SoundFont n’a pu être chargée pour les fichiers MIDI</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it would play for more than six hours</source>
        <translation>sa lecture durerait plus de six heures</translation>
    </message>
    <message>
        <source>no decoder for its kind of sound</source>
        <translation>aucun décodeur ne connaît ce type de son</translation>
    </message>
    <message>
        <source>the file cannot be positioned</source>
        <translation>impossible de se positionner dans le fichier</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The file could not be converted.</source>
        <translation>Le fichier n’a pas pu être converti.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the conversion.</source>
        <translation>Une erreur inattendue a interrompu la conversion.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>choose only one of --auto, --cbr and --vbr</source>
        <translation>choisissez une seule des options --auto, --cbr et --vbr</translation>
    </message>
    <message>
        <source>--cbr takes one of the MP3 bitrates %1 (kbit/s), not &quot;%2&quot;</source>
        <translation>--cbr attend l’un des débits MP3 %1 (kbit/s), et non « %2 »</translation>
    </message>
    <message>
        <extracomment>The first argument is the option as given, the second the options it could stand for.</extracomment>
        <source>option %1 is ambiguous: it could be %2</source>
        <translation>l’option %1 est ambiguë : elle pourrait être %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l’option %1 n’accepte pas de valeur</translation>
    </message>
    <message>
        <source>--vbr takes a quality from 0 (best) to 9, not &quot;%1&quot;</source>
        <translation>--vbr attend une qualité de 0 (la meilleure) à 9, et non « %1 »</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs attend un nombre de 1 à %1, et non « %2 »</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>le nom du dossier de sortie ne doit pas être vide</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>aucun fichier ni dossier indiqué</translation>
    </message>
    <message>
        <source>Try &apos;corvantis-cli --help&apos; for more information.</source>
        <translation>Saisissez « corvantis-cli --help » pour plus d’informations.</translation>
    </message>
    <message>
        <source>--existing takes &quot;number&quot; or &quot;skip&quot;, not &quot;%1&quot;</source>
        <translation>--existing attend « number » ou « skip », et non « %1 »</translation>
    </message>
    <message>
        <source>--name takes a pattern such as &quot;{artist}/{album}/{track} {title}&quot;; &quot;%1&quot; is not one: %2</source>
        <extracomment>The first argument is the pattern given, the second what is wrong with it.</extracomment>
        <translation>--name attend un modèle comme « {artist}/{album}/{track} {title} » ; « %1 » n’en est pas un : %2</translation>
    </message>
    <message>
        <source>Usage: corvantis-cli [options] FILE|FOLDER...

Converts audio and video files into MP3 files. A folder stands for the
supported files that lie directly in it (not hidden files), with -r for
those of its sub-folders too. Each MP3 file goes next to its source, or
into the folder of -o, in the same sub-folder as its source had under the
folder named.
An existing file is never overwritten: the new one is numbered instead,
as in &quot;song (2).mp3&quot;, or with --existing skip its source is skipped.

Supported files: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4 .m4v
  .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta .mka
  .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, the tracker modules .mod
  .xm .it .s3m and the sound of the videos .avi .mkv .mov .webm .mpg .mpeg
  .flv .rm .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; CUE sheets .cue

Options (the encoding options apply to this run only; without them the
settings saved by the Corvantis window are used):
  -o, --output DIR  write the MP3 files into DIR (made if missing)
  -r, --recursive   take the files of sub-folders too, keeping the folder
                    structure under DIR (hidden folders and links to
                    folders are passed over)
  -j, --jobs N      convert N files at once (1 to 32; default: the saved
                    setting, else one per processor core)
  --split           use every core for long files: when fewer files are
                    left than jobs, a long file is encoded in pieces at
                    once and joined into one MP3 file (the default unless
                    the saved setting says otherwise)
  --no-split        encode every file by one encoder process
  --existing number|skip
                    when the MP3 file of a source&apos;s name exists: number
                    the new file (the default unless the saved setting
                    says otherwise) or skip the source, so that a run
                    again over a library converts only what is new
  --name PATTERN    name the MP3 files from the tags: fields {artist}
                    {albumartist} {album} {title} {track} {track:N}
                    {disc} {year} {genre} {name} (the source&apos;s name),
                    folders by &quot;/&quot;, e.g. &quot;{albumartist}/{album}/{track}
                    {title}&quot;; characters that FAT, NTFS or Windows refuse
                    become &quot;_&quot;. A pattern with a &quot;/&quot; takes the place of
                    the sub-folders that -r keeps. Default: the saved
                    setting, else &quot;{name}&quot; (the source&apos;s own name)
  --auto            constant 320 kbit/s
  --cbr KBPS        constant bitrate of KBPS kbit/s, one of the MP3
                    bitrates 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112,
                    128, 144, 160, 192, 224, 256 and 320
  --vbr QUALITY     variable bitrate of QUALITY, 0 (best) to 9 (smallest)
  --fast            skip the slow, most thorough encoder algorithms
  --replaygain measure|keep|none
                    ReplayGain in the MP3 files: measure the loudness of
                    each file, and of the files of one folder together
                    when all of them are converted, as it is converted
                    (the default unless the saved setting says
                    otherwise), keep the source&apos;s values, or write none
  --show-tags       convert nothing; print each file&apos;s type and the tags
                    that a conversion would carry over into its MP3 file
  --porcelain       for scripts: one untranslated line per file, its
                    fields separated by tabs: &quot;converted SOURCE MP3&quot;,
                    &quot;skipped SOURCE MP3&quot; or &quot;failed SOURCE KIND REASON&quot;
                    (KIND a word such as notaudio or cutshort, REASON
                    the English sentence); no progress, no summary
  -h, --help        show this help and exit
  --version         show the version and exit
  --                every argument after it is a file or folder
Short options can be bundled (-rj4) and long ones shortened to any
prefix that only they begin (--jo 2).

On a terminal a line for each file in hand and one for the whole batch
(with the time left) show the progress; otherwise, and on a terminal
that cannot move its cursor (TERM unset or dumb), one line is printed
for each finished file, in the order they finish.
Ctrl+C cancels the conversion cleanly.

Exit status: 0 every file was converted or skipped, 1 some or all files
failed (or there was nothing to convert), 2 bad usage, 130 cancelled.
</source>
        <translation>Utilisation : corvantis-cli [options] FICHIER|DOSSIER...

Convertit des fichiers audio et vidéo en fichiers MP3. Un dossier désigne
les fichiers pris en charge qu’il contient directement (hors fichiers
cachés), et avec -r aussi ceux de ses sous-dossiers. Chaque fichier MP3 est
placé à côté de sa source, ou dans le dossier de -o, dans le même
sous-dossier que celui de sa source sous le dossier indiqué.
Un fichier existant n’est jamais écrasé : le nouveau est numéroté à la
place, comme dans « song (2).mp3 », ou avec --existing skip sa source est
ignorée.

Fichiers pris en charge : .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b
  .mp4 .m4v .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape
  .tta .mka .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, les modules de
  tracker .mod .xm .it .s3m et le son des vidéos .avi .mkv .mov .webm .mpg
  .mpeg .flv .rm .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; feuilles CUE .cue

Options (les options d’encodage ne valent que pour cette exécution ; sans
elles, les paramètres enregistrés par la fenêtre de Corvantis s’appliquent) :
  -o, --output DOSSIER  écrire les fichiers MP3 dans DOSSIER (créé s’il
                        n’existe pas)
  -r, --recursive       prendre aussi les fichiers des sous-dossiers, en
                        gardant l’arborescence sous DOSSIER (les dossiers
                        cachés et les liens vers des dossiers sont écartés)
  -j, --jobs N          convertir N fichiers à la fois (1 à 32 ; par
                        défaut : le paramètre enregistré, sinon un par
                        cœur de processeur)
  --split               utiliser tous les cœurs pour les fichiers longs :
                        quand il reste moins de fichiers que de tâches, un
                        fichier long est encodé en morceaux simultanés,
                        puis assemblés en un seul fichier MP3 (par défaut,
                        sauf si le paramètre enregistré dit autre chose)
  --no-split            encoder chaque fichier par un seul processus
                        d’encodage
  --existing number|skip
                        quand le fichier MP3 du nom d’une source existe :
                        numéroter le nouveau fichier (par défaut, sauf si
                        le paramètre enregistré dit autre chose) ou ignorer
                        la source, pour qu’une nouvelle exécution sur une
                        bibliothèque ne convertisse que les nouveautés
  --name MODÈLE         nommer les fichiers MP3 d’après les étiquettes :
                        champs {artist} {albumartist} {album} {title}
                        {track} {track:N} {disc} {year} {genre} {name} (le
                        nom de la source), dossiers par « / », par ex.
                        « {albumartist}/{album}/{track} {title} » ; les
                        caractères que FAT, NTFS ou Windows refusent
                        deviennent « _ ». Un modèle avec « / » remplace les
                        sous-dossiers que -r conserve. Par défaut : le
                        paramètre enregistré, sinon « {name} » (le nom
                        propre de la source)
  --auto                320 kbit/s constants
  --cbr KBPS            débit constant de KBPS kbit/s, l’un des débits MP3
                        8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128,
                        144, 160, 192, 224, 256 et 320
  --vbr QUALITÉ         débit variable de QUALITÉ, de 0 (la meilleure) à 9
                        (les plus petits fichiers)
  --fast                passer les algorithmes d’encodage lents et les plus
                        minutieux
  --replaygain measure|keep|none
                        ReplayGain dans les fichiers MP3 : mesurer le volume
                        sonore de chaque fichier, et des fichiers d’un même
                        dossier ensemble quand tous sont convertis, pendant la
                        conversion (par défaut, sauf si le paramètre enregistré
                        dit autre chose), garder les valeurs de la source, ou
                        n’en écrire aucune
  --show-tags           ne rien convertir ; afficher pour chaque fichier son
                        type et les étiquettes qu’une conversion reprendrait
                        dans son fichier MP3
  --porcelain           pour les scripts : une ligne non traduite par
                        fichier, ses champs séparés par des tabulations :
                        « converted SOURCE MP3 », « skipped SOURCE MP3 » ou
                        « failed SOURCE TYPE RAISON » (TYPE un mot comme
                        notaudio ou cutshort, RAISON la phrase en anglais) ;
                        ni progression ni bilan
  -h, --help            afficher cette aide et quitter
  --version             afficher la version et quitter
  --                    chaque argument qui suit est un fichier ou un dossier
Les options courtes peuvent être groupées (-rj4) et les longues abrégées en
tout début qu’elles sont seules à avoir (--jo 2).

Dans un terminal, une ligne par fichier en cours et une pour tout le lot
(avec le temps restant) montrent la progression ; sinon, et dans un terminal
qui ne peut pas déplacer son curseur (TERM non défini ou dumb), une ligne est
affichée pour chaque fichier terminé, dans l’ordre où ils se terminent.
Ctrl+C annule proprement la conversion.

Code de sortie : 0 chaque fichier a été converti ou ignoré, 1 certains ou
tous les fichiers ont échoué (ou il n’y avait rien à convertir), 2 mauvaise
utilisation, 130 annulé.
</translation>
    </message>
    <message>
        <source>the saved file-name pattern is not valid; the files keep their names</source>
        <translation>le modèle de noms de fichiers enregistré n’est pas valide ; les fichiers gardent leur nom</translation>
    </message>
    <message>
        <source>
CUE sheets: a .cue file stands for the tracks of the album image it
names, each track one MP3 file, cut where the sheet says, tagged from
the sheet and named "{track} {title}" unless --name says otherwise;
the image itself is then not converted. A FLAC file that holds a sheet
stands for its tracks too.
</source>
        <translation>
Feuilles CUE : un fichier .cue représente les pistes de l’image d’album
qu’il indique ; chaque piste devient un fichier MP3, coupé là où la
feuille l’indique, étiqueté d’après elle et nommé « {track} {title} » sauf
si --name en décide autrement ; l’image elle-même n’est alors pas
convertie. Un fichier FLAC qui contient une feuille représente aussi ses
pistes.
</translation>
    </message>
    <message>
        <source>--replaygain takes &quot;measure&quot;, &quot;keep&quot; or &quot;none&quot;, not &quot;%1&quot;</source>
        <translation>--replaygain attend « measure », « keep » ou « none », et non « %1 »</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1: no supported files in this folder</source>
        <translation>%1 : aucun fichier pris en charge dans ce dossier</translation>
    </message>
    <message>
        <source>%1: passed over, not a supported file type</source>
        <translation>%1 : écarté, type de fichier non pris en charge</translation>
    </message>
    <message>
        <source>%1: passed over, it is the output folder or lies in it</source>
        <translation>%1 : écarté, c’est le dossier de sortie ou il s’y trouve</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>overall %1%</source>
        <translation>total %1%</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>converti : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>échec : %1 : %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 converted.</source>
        <translation>Annulé. Convertis : %1 sur %2.</translation>
    </message>
    <message>
        <source>All %1 converted.</source>
        <translation>Tout est converti : %1.</translation>
    </message>
    <message>
        <source>%1 of %2 converted, %3 failed.</source>
        <translation>Convertis : %1 sur %2, en échec : %3.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>rien à convertir</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>impossible de créer le dossier de sortie %1 : %2</translation>
    </message>
    <message>
        <source>skipped: %1: %2 exists</source>
        <translation>ignoré : %1 : %2 existe</translation>
    </message>
    <message>
        <source>Cancelled: %L1 converted, %L2 skipped.</source>
        <translation>Annulé. Convertis : %L1, ignorés : %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Convertis : %L1, ignorés : %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Convertis : %L1, ignorés : %L2, en échec : %L3.</translation>
    </message>
</context>
<context>
    <name>CliTags</name>
    <message>
        <source>other</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Année : %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Track: %1/%2</source>
        <translation>Piste : %1/%2</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Piste : %1</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositeur</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>video: ffmpeg carries over the tags it knows</source>
        <translation>vidéo : ffmpeg reprend les étiquettes qu’il connaît</translation>
    </message>
    <message>
        <source>cannot be read as audio</source>
        <translation>illisible en tant qu’audio</translation>
    </message>
    <message>
        <source>no tags to carry over</source>
        <translation>aucune étiquette à reprendre</translation>
    </message>
    <message>
        <source>no supported files given</source>
        <translation>aucun fichier pris en charge indiqué</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Artiste de l’album</translation>
    </message>
    <message>
        <source>Disc: %1/%2</source>
        <translation>Disque : %1/%2</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <translation>Disque : %1</translation>
    </message>
    <message>
        <source>Picture: %1, %2, %3%4 bytes</source>
        <extracomment>The picture&apos;s type, its MIME type, &quot;width x height, &quot; (or nothing), its size.</extracomment>
        <translation>Image : %1, %2, %3%4 octets</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>type: %1, %2 Hz, %3</source>
        <extracomment>The type of file, its sample rate, its number of channels (&quot;2 channels&quot;).</extracomment>
        <translation>type : %1, %2 Hz, %3</translation>
    </message>
</context>
<context>
    <name>DestinationNames</name>
    <message>
        <source>the pattern is empty</source>
        <translation>le modèle est vide</translation>
    </message>
    <message>
        <source>the pattern must not begin with &quot;/&quot;</source>
        <translation>le modèle ne doit pas commencer par « / »</translation>
    </message>
    <message>
        <source>the pattern must end in a file name, not in &quot;/&quot;</source>
        <translation>le modèle doit se terminer par un nom de fichier, et non par « / »</translation>
    </message>
    <message>
        <source>a folder of the pattern is empty or only dots</source>
        <translation>un dossier du modèle est vide ou ne contient que des points</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>The file cannot be read at %2: %1.</source>
        <translation>Le fichier ne peut pas être lu à %2 : %1.</translation>
    </message>
    <message>
        <source>It is not an audio file, or not the kind of file its name says.</source>
        <translation>Ce n’est pas un fichier audio, ou pas le type de fichier qu’indique son nom.</translation>
    </message>
    <message>
        <source>It is a folder, a pipe or a device, not a file.</source>
        <translation>C’est un dossier, un tube ou un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>Le fichier ne peut pas être décodé : %1.</translation>
    </message>
    <message>
        <source>The file is damaged at %1.</source>
        <translation>Le fichier est endommagé à %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1.</source>
        <translation>Le fichier est tronqué : il s’arrête à %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1 of %2.</source>
        <translation>Le fichier est tronqué : il s’arrête à %1 sur %2.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n channels; at most eight can be mixed down to stereo.</source>
        <translation>
            <numerusform>Le fichier a %n canal ; huit au plus peuvent être réduits en stéréo.</numerusform>
            <numerusform>Le fichier a %n canaux ; huit au plus peuvent être réduits en stéréo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The program %1 was not found; install it, or put it next to Corvantis.</source>
        <translation>Le programme %1 est introuvable ; installez-le ou placez-le à côté de Corvantis.</translation>
    </message>
    <message>
        <source>The output folder cannot be written: %1.</source>
        <translation>Impossible d’écrire dans le dossier de sortie : %1.</translation>
    </message>
    <message>
        <source>%1 stopped before the end.</source>
        <translation>%1 s’est arrêté avant la fin.</translation>
    </message>
    <message>
        <source>%2 stopped: %1.</source>
        <translation>%2 s’est arrêté : %1.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The tags of the MP3 file could not be completed.</source>
        <translation>Les étiquettes du fichier MP3 n’ont pas pu être complétées.</translation>
    </message>
    <message>
        <source>The MP3 file was not written whole.</source>
        <translation>Le fichier MP3 n’a pas été écrit en entier.</translation>
    </message>
    <message>
        <source>The output folder no longer exists.</source>
        <translation>Le dossier de sortie n’existe plus.</translation>
    </message>
    <message>
        <source>It has a sample rate of %1 Hz, which is not audio.</source>
        <translation>Sa fréquence d’échantillonnage de %1 Hz n’est pas celle d’un son audible.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Le fichier ne contient aucun son.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>Le dossier ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>The image “%1” that the CUE sheet names is missing.</source>
        <translation>L’image « %1 » indiquée par la feuille CUE est introuvable.</translation>
    </message>
</context>
<context>
    <name>PictureType</name>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>File icon</source>
        <translation>Icône de fichier</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>Autre icône de fichier</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>Recto de la pochette</translation>
    </message>
    <message>
        <source>Back cover</source>
        <translation>Verso de la pochette</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>Page du livret</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Lead artist</source>
        <translation>Artiste principal</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Chef d’orchestre</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositeur</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Parolier</translation>
    </message>
    <message>
        <source>Recording location</source>
        <translation>Lieu d’enregistrement</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>Pendant l’enregistrement</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>Pendant l’interprétation</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>Un poisson de couleur vive</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Illustration</translation>
    </message>
    <message>
        <source>Band logotype</source>
        <translation>Logo du groupe</translation>
    </message>
    <message>
        <source>Publisher logotype</source>
        <translation>Logo de l’éditeur</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the settings file %1 is not a regular file; it is ignored.</source>
        <translation>le fichier de paramètres %1 n’est pas un fichier ordinaire ; il est ignoré.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use corvantis-cli to convert files from a terminal</source>
        <translation>aucun écran où montrer la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n’est défini) ; pour convertir des fichiers dans un terminal, utilisez corvantis-cli</translation>
    </message>
    <message>
        <source>Usage: corvantis [FILE|FOLDER]...
Converts audio and video files into MP3 files, in a window.

Each FILE is added to the list of files to convert, and the supported files
of each FOLDER. While the window is open, another start hands its files to
it: they join its list, and the window comes to the front.

  -h, --help     show this help and end
      --version  show the version and end
      --         what follows are names, also when they begin with &apos;-&apos;

To convert from a terminal, without a window, use corvantis-cli.
</source>
        <extracomment>The text of &quot;corvantis --help&quot;. The option names stay as they are.</extracomment>
        <translation>Utilisation : corvantis [FICHIER|DOSSIER]...
Convertit des fichiers audio et vidéo en fichiers MP3, dans une fenêtre.

Chaque FICHIER est ajouté à la liste des fichiers à convertir, ainsi que les
fichiers pris en charge de chaque DOSSIER. Tant que la fenêtre est ouverte,
un nouveau lancement lui transmet ses fichiers : ils rejoignent sa liste et
la fenêtre passe au premier plan.

  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter
      --         ce qui suit sont des noms, même s’ils commencent par « - »

Pour convertir dans un terminal, sans fenêtre, utilisez corvantis-cli.
</translation>
    </message>
</context>
<context>
    <name>TConversionSummary</name>
    <message>
        <source>%1 kbit/s constant</source>
        <translation>%1 kbit/s constant</translation>
    </message>
    <message>
        <source>variable, quality %1</source>
        <translation>variable, qualité %1</translation>
    </message>
    <message>
        <source>thorough</source>
        <translation>minutieux</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>next to each file</source>
        <translation>à côté de chaque fichier</translation>
    </message>
    <message>
        <source>no output folder named</source>
        <translation>aucun dossier de sortie indiqué</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <extracomment>The line under the file list: how many files, the encoding, its speed and where the MP3 files go.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source> · named like %1</source>
        <extracomment>The line under the file list goes on with the name the first file gets.</extracomment>
        <translation> · noms comme %1</translation>
    </message>
</context>
<context>
    <name>TConvertCommand</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>La conversion s’est terminée avec succès.</translation>
    </message>
    <message>
        <source>Show Files</source>
        <translation>Afficher les fichiers</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Certains fichiers n’ont pas été convertis.</translation>
    </message>
    <message>
        <source>Cannot convert the files.</source>
        <translation>Impossible de convertir les fichiers.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A failed file and its reason, as the details of a summary are copied.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Cannot create the output folder.</source>
        <translation>Impossible de créer le dossier de sortie.</translation>
    </message>
    <message>
        <source>Converted: %1. Failed: %2.</source>
        <translation>Convertis : %1. En échec : %2.</translation>
    </message>
    <message>
        <source>Converted: %L1. Skipped: %L2. Failed: %L3.</source>
        <translation>Convertis : %L1. Ignorés : %L2. En échec : %L3.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Convertis : %L1, ignorés : %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Convertis : %L1, ignorés : %L2, en échec : %L3.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button of a message that only tells; its mnemonic differs from &quot;Show &amp;Files&quot; and &quot;Show &amp;Details&quot; beside it.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Show &amp;Files</source>
        <translation>&amp;Afficher les fichiers</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The MP3 files are in %1</source>
        <translation>Les fichiers MP3 sont dans %1</translation>
    </message>
    <message>
        <source>%L1 converted.</source>
        <translation>Convertis : %L1.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 failed.</source>
        <translation>Convertis : %L1, en échec : %L2.</translation>
    </message>
</context>
<context>
    <name>TCueTexts</name>
    <message>
        <source>The CUE sheet cannot be read.</source>
        <translation>La feuille CUE ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The CUE sheet names no audio track.</source>
        <translation>La feuille CUE n’indique aucune piste audio.</translation>
    </message>
    <message>
        <source>The CUE sheet cannot be opened: %1.</source>
        <translation>Impossible d’ouvrir la feuille CUE : %1.</translation>
    </message>
</context>
<context>
    <name>TMP3EncodingSettingsForm</name>
    <message>
        <source>Output &amp;Bitrate</source>
        <translation>&amp;Débit binaire de sortie</translation>
    </message>
    <message>
        <source>MP3 Encoding Settings</source>
        <translation>Paramètres d’encodage MP3</translation>
    </message>
    <message>
        <source>%1 (Highest)</source>
        <translation>%1 (maximale)</translation>
    </message>
    <message>
        <source>%1 (Lowest)</source>
        <translation>%1 (minimale)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>The number of files converted at once when it is one per processor core.</extracomment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>&amp;Use every core for long files</source>
        <translation>&amp;Utiliser tous les cœurs pour les fichiers longs</translation>
    </message>
    <message>
        <source>A long file is cut into pieces that are encoded at once and joined into one MP3 file.</source>
        <translation>Un fichier long est découpé en morceaux encodés en même temps, puis assemblés en un seul fichier MP3.</translation>
    </message>
    <message>
        <source>&amp;Constant bitrate (CBR)</source>
        <translation>Débit &amp;constant (CBR)</translation>
    </message>
    <message>
        <source>B&amp;itrate:</source>
        <translation>Dé&amp;bit :</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (VBR)</source>
        <translation>Débit &amp;variable (VBR)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualité :</translation>
    </message>
    <message>
        <source>Use the advanced &amp;psychoacoustic model (slower)</source>
        <translation>Utiliser le modèle &amp;psychoacoustique avancé (plus lent)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;Fichiers convertis simultanément :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files</source>
        <translation>320 kbit/s constants : le débit le plus élevé du MP3, pour le meilleur son et les plus gros fichiers</translation>
    </message>
    <message>
        <source>The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to about %2 kbit/s at quality 9</source>
        <translation>Le débit suit la musique : d’environ %1 kbit/s en moyenne en qualité 0 jusqu’à environ %2 kbit/s en qualité 9</translation>
    </message>
    <message>
        <source>About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks</source>
        <translation>Environ %1 kbit/s en moyenne ; de %2 à %3 kbit/s selon la musique</translation>
    </message>
    <message>
        <source>When an MP3 file of that name &amp;exists:</source>
        <translation>Si un fichier MP3 de ce nom &amp;existe :</translation>
    </message>
    <message>
        <source>File na&amp;mes:</source>
        <translation>No&amp;ms des fichiers :</translation>
    </message>
    <message>
        <source>Skipping converts only what is new when the same folders are converted again.</source>
        <translation>En ignorant la source, seules les nouveautés sont converties quand les mêmes dossiers sont convertis à nouveau.</translation>
    </message>
    <message>
        <source>Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (the file&apos;s own name). &quot;/&quot; makes folders, as in {albumartist}/{album}/{track} {title}; a pattern with folders takes the place of the sub-folders kept from a folder.</source>
        <extracomment>The field names in braces stay as they are: the program knows them so.</extracomment>
        <translation>Champs : {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (le nom propre du fichier). « / » crée des dossiers, comme dans {albumartist}/{album}/{track} {title} ; un modèle avec des dossiers remplace les sous-dossiers conservés d’un dossier.</translation>
    </message>
    <message>
        <source>Number the new file</source>
        <translation>Numéroter le nouveau fichier</translation>
    </message>
    <message>
        <source>Skip the source</source>
        <translation>Ignorer la source</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemple : %1</translation>
    </message>
    <message>
        <source>This pattern cannot be used: %1.</source>
        <translation>Ce modèle est inutilisable : %1.</translation>
    </message>
    <message>
        <source>The Examples</source>
        <translation>Les Exemples</translation>
    </message>
    <message>
        <source>First Light</source>
        <translation>Première Lumière</translation>
    </message>
    <message>
        <source>Morning Song</source>
        <translation>Chanson du matin</translation>
    </message>
    <message>
        <source>01 morning song</source>
        <translation>01 chanson du matin</translation>
    </message>
    <message>
        <source>&amp;Auto-select (recommended)</source>
        <translation>Choix &amp;automatique (recommandé)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Files converted at once</source>
        <translation>Fichiers convertis simultanément</translation>
    </message>
    <message>
        <source>&amp;ReplayGain:</source>
        <translation>&amp;ReplayGain :</translation>
    </message>
    <message>
        <source>ReplayGain lets players play every track equally loud. Measured, each MP3 file gets the loudness of its own sound, measured while it is converted, and the files of a folder converted whole also that of the folder as one album; these take the place of the source&apos;s values. The sound of videos is not measured.</source>
        <translation>ReplayGain permet aux lecteurs de jouer chaque piste au même volume. Mesuré, chaque fichier MP3 reçoit le volume sonore de son propre son, mesuré pendant sa conversion, et les fichiers d’un dossier converti en entier reçoivent aussi celui du dossier vu comme un album ; ces valeurs remplacent celles de la source. Le son des vidéos n’est pas mesuré.</translation>
    </message>
    <message>
        <source>Measure while converting</source>
        <translation>Mesurer pendant la conversion</translation>
    </message>
    <message>
        <source>Keep the source&apos;s values</source>
        <translation>Garder les valeurs de la source</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>All Supported Formats (%1)</source>
        <translation>Tous les formats pris en charge (%1)</translation>
    </message>
    <message>
        <source>Add files to convert</source>
        <translation>Ajoutez les fichiers à convertir</translation>
    </message>
    <message>
        <source>You can simply drop files here</source>
        <translation>Vous pouvez aussi les déposer ici</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>MP3</source>
        <comment>the end of the convert button&apos;s caption</comment>
        <extracomment>Follows &quot;Convert to &quot; on the convert button.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>A&amp;dd Folder...</source>
        <translation>Ajouter un &amp;dossier...</translation>
    </message>
    <message>
        <source>&amp;Include sub-folders</source>
        <translation>&amp;Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>Output &amp;folder</source>
        <translation>Dossier de &amp;sortie</translation>
    </message>
    <message>
        <source>Sa&amp;me</source>
        <translation>Le &amp;même</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>Au&amp;tre :</translation>
    </message>
    <message>
        <source>&amp;Convert to </source>
        <extracomment>The convert button&apos;s caption, which &quot;MP3&quot; follows.</extracomment>
        <translation>&amp;Convertir en </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Ouvrir le dossier contenant</translation>
    </message>
    <message>
        <source>Fi&amp;les to convert:</source>
        <translation>&amp;Fichiers à convertir :</translation>
    </message>
    <message>
        <source>What Convert will do</source>
        <translation>Ce que fera « Convertir »</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%s (%d of %d):</source>
        <translation>%s (%d sur %d) :</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Progression globale :</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion en cours</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the bar of a file in hand: its name and how far it has got.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>Stops the conversion</source>
        <translation>Arrête la conversion</translation>
    </message>
    <message>
        <source>Overall progress, %1</source>
        <translation>Progression globale, %1</translation>
    </message>
</context>
<context>
    <name>TSummaryBox</name>
    <message>
        <source>Show &amp;Details</source>
        <extracomment>Opens the table of failed files inside the message. Its mnemonic (Alt+D in English) must differ from the other buttons&apos; of the box.</extracomment>
        <translation>Afficher les &amp;détails</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>Fichiers non convertis</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <extracomment>Copies the table of failed files; its mnemonic differs from the box&apos;s other buttons&apos;.</extracomment>
        <translation>Co&amp;pier</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Environ %n minute restante</numerusform>
            <numerusform>Environ %n minutes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>About an hour left</source>
        <translation>Environ une heure restante</translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Environ %n heure restante</numerusform>
            <numerusform>Environ %n heures restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About 1 hour and %n minutes left</source>
        <translation>
            <numerusform>Environ 1 heure et %n minute restantes</numerusform>
            <numerusform>Environ 1 heure et %n minutes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 hours and %n minutes left</source>
        <translation>
            <numerusform>Environ %1 heures et %n minute restantes</numerusform>
            <numerusform>Environ %1 heures et %n minutes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>A countdown of the time left: minutes and seconds, &quot;0:45&quot;.</extracomment>
        <translation>Encore %1:%2</translation>
    </message>
</context>
</TS>
