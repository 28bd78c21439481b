<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>ArtWork</name>
    <message>
        <source>Audio and video to MP3</source>
        <translation>Audio e video in MP3</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>no SoundFont for MIDI files could be loaded</source>
        <translation>non è stato possibile caricare un SoundFont per i file MIDI</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it would play for more than six hours</source>
        <translation>durerebbe più di sei ore</translation>
    </message>
    <message>
        <source>no decoder for its kind of sound</source>
        <translation>nessun decodificatore per questo tipo di audio</translation>
    </message>
    <message>
        <source>the file cannot be positioned</source>
        <translation>non è possibile spostarsi all&apos;interno del file</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The file could not be converted.</source>
        <translation>Non è stato possibile convertire il file.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the conversion.</source>
        <translation>Un errore imprevisto ha interrotto la conversione.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>l&apos;opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>choose only one of --auto, --cbr and --vbr</source>
        <translation>scegliere una sola opzione tra --auto, --cbr e --vbr</translation>
    </message>
    <message>
        <source>--cbr takes one of the MP3 bitrates %1 (kbit/s), not &quot;%2&quot;</source>
        <translation>--cbr accetta uno dei bitrate MP3 %1 (kbit/s), non «%2»</translation>
    </message>
    <message>
        <extracomment>The first argument is the option as given, the second the options it could stand for.</extracomment>
        <source>option %1 is ambiguous: it could be %2</source>
        <translation>l&apos;opzione %1 è ambigua: potrebbe essere %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>l&apos;opzione %1 non accetta valori</translation>
    </message>
    <message>
        <source>--vbr takes a quality from 0 (best) to 9, not &quot;%1&quot;</source>
        <translation>--vbr accetta una qualità da 0 (migliore) a 9, non «%1»</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs accetta un numero da 1 a %1, non «%2»</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>il nome della cartella di destinazione non può essere vuoto</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>nessun file o cartella indicati</translation>
    </message>
    <message>
        <source>Try &apos;corvantis-cli --help&apos; for more information.</source>
        <translation>Usare «corvantis-cli --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>--existing takes &quot;number&quot; or &quot;skip&quot;, not &quot;%1&quot;</source>
        <translation>--existing accetta «number» o «skip», non «%1»</translation>
    </message>
    <message>
        <source>--name takes a pattern such as &quot;{artist}/{album}/{track} {title}&quot;; &quot;%1&quot; is not one: %2</source>
        <extracomment>The first argument is the pattern given, the second what is wrong with it.</extracomment>
        <translation>--name accetta un modello come «{artist}/{album}/{track} {title}»; «%1» non è valido: %2</translation>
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
        <translation>Uso: corvantis-cli [opzioni] FILE|CARTELLA...

Converte file audio e video in file MP3. Una cartella indica i file
supportati che si trovano direttamente al suo interno (non i file nascosti)
e, con -r, anche quelli delle sue sottocartelle. Ogni file MP3 viene messo
accanto al suo file di origine, oppure nella cartella di -o, nella stessa
sottocartella in cui si trovava il file di origine sotto la cartella
indicata.
Un file esistente non viene mai sovrascritto: il nuovo file viene invece
numerato, come in «song (2).mp3», oppure, con --existing skip, il suo file
di origine viene saltato.

File supportati: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4 .m4v
  .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta .mka
  .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, i moduli tracker .mod .xm
  .it .s3m e l&apos;audio dei video .avi .mkv .mov .webm .mpg .mpeg .flv .rm
  .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; fogli CUE .cue

Opzioni (le opzioni di codifica valgono solo per questa esecuzione; senza
di esse si usano le impostazioni salvate dalla finestra di Corvantis):
  -o, --output CARTELLA  scrive i file MP3 in CARTELLA (creata se manca)
  -r, --recursive        prende anche i file delle sottocartelle, mantenendo
                         la struttura delle cartelle sotto CARTELLA (le
                         cartelle nascoste e i collegamenti a cartelle
                         vengono ignorati)
  -j, --jobs N           converte N file alla volta (da 1 a 32; predefinito:
                         l&apos;impostazione salvata, altrimenti uno per core
                         del processore)
  --split                usa tutti i core per i file lunghi: quando restano
                         meno file che processi, un file lungo viene
                         codificato in più parti contemporaneamente e unito
                         in un solo file MP3 (predefinito, salvo diversa
                         impostazione salvata)
  --no-split             codifica ogni file con un solo processo del
                         codificatore
  --existing number|skip
                         quando il file MP3 con il nome del file di origine
                         esiste già: numera il nuovo file (predefinito,
                         salvo diversa impostazione salvata) oppure salta il
                         file di origine, così che una nuova esecuzione su
                         una raccolta converta solo ciò che è nuovo
  --name MODELLO         dà ai file MP3 nomi ricavati dai tag: campi
                         {artist} {albumartist} {album} {title} {track}
                         {track:N} {disc} {year} {genre} {name} (il nome
                         del file di origine), cartelle con «/», ad es.
                         «{albumartist}/{album}/{track} {title}»; i
                         caratteri rifiutati da FAT, NTFS o Windows
                         diventano «_». Un modello con «/» prende il posto
                         delle sottocartelle mantenute da -r. Predefinito:
                         l&apos;impostazione salvata, altrimenti «{name}» (il
                         nome stesso del file di origine)
  --auto                 320 kbit/s costanti
  --cbr KBPS             bitrate costante di KBPS kbit/s, uno dei bitrate
                         MP3 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112,
                         128, 144, 160, 192, 224, 256 e 320
  --vbr QUALITÀ          bitrate variabile di QUALITÀ, da 0 (migliore) a 9
                         (file più piccoli)
  --fast                 salta gli algoritmi di codifica più lenti e
                         accurati
  --replaygain measure|keep|none
                         ReplayGain nei file MP3: misura il volume di ogni
                         file, e dei file di una cartella insieme quando sono
                         convertiti tutti, durante la conversione (predefinito,
                         salvo diversa impostazione salvata), mantieni i valori
                         della sorgente, o non scrivere nulla
  --show-tags            non converte nulla; mostra per ogni file il tipo e
                         i tag che una conversione riporterebbe nel suo
                         file MP3
  --porcelain            per gli script: una riga non tradotta per file, con
                         i campi separati da tabulazioni: «converted
                         ORIGINE MP3», «skipped ORIGINE MP3» o «failed
                         ORIGINE TIPO MOTIVO» (TIPO una parola come
                         notaudio o cutshort, MOTIVO la frase in inglese);
                         nessun avanzamento, nessun riepilogo
  -h, --help             mostra questo aiuto ed esce
  --version              mostra la versione ed esce
  --                     ogni argomento successivo è un file o una cartella
Le opzioni brevi possono essere raggruppate (-rj4) e quelle lunghe
abbreviate fino a un prefisso che solo loro hanno (--jo 2).

Su un terminale l&apos;avanzamento è mostrato da una riga per ogni file in corso
e da una per l&apos;intera conversione (con il tempo rimanente); altrimenti, e su
un terminale che non può spostare il cursore (TERM non impostata o dumb),
viene stampata una riga per ogni file terminato, nell&apos;ordine in cui
terminano.
Ctrl+C annulla la conversione in modo pulito.

Stato di uscita: 0 tutti i file sono stati convertiti o saltati, 1 alcuni o
tutti i file non sono riusciti (o non c&apos;era nulla da convertire), 2 uso
errato, 130 annullato.
</translation>
    </message>
    <message>
        <source>the saved file-name pattern is not valid; the files keep their names</source>
        <translation>il modello salvato per i nomi dei file non è valido; i file mantengono il loro nome</translation>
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
Fogli CUE: un file .cue rappresenta le tracce dell’immagine dell’album
che indica; ogni traccia diventa un file MP3, tagliato dove dice il
foglio, con i tag del foglio e chiamato «{track} {title}» se --name non
dice altro; l’immagine stessa non viene convertita. Anche un file FLAC
che contiene un foglio rappresenta le sue tracce.
</translation>
    </message>
    <message>
        <source>--replaygain takes &quot;measure&quot;, &quot;keep&quot; or &quot;none&quot;, not &quot;%1&quot;</source>
        <translation>--replaygain accetta «measure», «keep» o «none», non «%1»</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1: no supported files in this folder</source>
        <translation>%1: nessun file supportato in questa cartella</translation>
    </message>
    <message>
        <source>%1: passed over, not a supported file type</source>
        <translation>%1: ignorato, tipo di file non supportato</translation>
    </message>
    <message>
        <source>%1: passed over, it is the output folder or lies in it</source>
        <translation>%1: ignorato, è la cartella di destinazione o si trova al suo interno</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>overall %1%</source>
        <translation>totale %1%</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>convertito: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>non riuscito: %1: %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 converted.</source>
        <translation>Annullato: convertiti %1 su %2.</translation>
    </message>
    <message>
        <source>All %1 converted.</source>
        <translation>Conversione completata: %1.</translation>
    </message>
    <message>
        <source>%1 of %2 converted, %3 failed.</source>
        <translation>Convertiti %1 su %2, non riusciti %3.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>niente da convertire</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>impossibile creare la cartella di destinazione %1: %2</translation>
    </message>
    <message>
        <source>skipped: %1: %2 exists</source>
        <translation>saltato: %1: %2 esiste già</translation>
    </message>
    <message>
        <source>Cancelled: %L1 converted, %L2 skipped.</source>
        <translation>Annullato. Convertiti: %L1, saltati: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Convertiti: %L1, saltati: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Convertiti: %L1, saltati: %L2, non riusciti: %L3.</translation>
    </message>
</context>
<context>
    <name>CliTags</name>
    <message>
        <source>other</source>
        <translation>altro</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Anno: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Track: %1/%2</source>
        <translation>Traccia: %1/%2</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Traccia: %1</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositore</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>video: ffmpeg carries over the tags it knows</source>
        <translation>video: ffmpeg riporta i tag che conosce</translation>
    </message>
    <message>
        <source>cannot be read as audio</source>
        <translation>non può essere letto come audio</translation>
    </message>
    <message>
        <source>no tags to carry over</source>
        <translation>nessun tag da riportare</translation>
    </message>
    <message>
        <source>no supported files given</source>
        <translation>nessun file supportato indicato</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Artista dell&apos;album</translation>
    </message>
    <message>
        <source>Disc: %1/%2</source>
        <translation>Disco: %1/%2</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <translation>Disco: %1</translation>
    </message>
    <message>
        <source>Picture: %1, %2, %3%4 bytes</source>
        <extracomment>The picture&apos;s type, its MIME type, &quot;width x height, &quot; (or nothing), its size.</extracomment>
        <translation>Immagine: %1, %2, %3%4 byte</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canale</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
    <message>
        <source>type: %1, %2 Hz, %3</source>
        <extracomment>The type of file, its sample rate, its number of channels (&quot;2 channels&quot;).</extracomment>
        <translation>tipo: %1, %2 Hz, %3</translation>
    </message>
</context>
<context>
    <name>DestinationNames</name>
    <message>
        <source>the pattern is empty</source>
        <translation>il modello è vuoto</translation>
    </message>
    <message>
        <source>the pattern must not begin with &quot;/&quot;</source>
        <translation>il modello non può iniziare con «/»</translation>
    </message>
    <message>
        <source>the pattern must end in a file name, not in &quot;/&quot;</source>
        <translation>il modello deve terminare con un nome di file, non con «/»</translation>
    </message>
    <message>
        <source>a folder of the pattern is empty or only dots</source>
        <translation>una cartella del modello è vuota o composta solo da punti</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Impossibile leggere il file: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read at %2: %1.</source>
        <translation>Impossibile leggere il file a %2: %1.</translation>
    </message>
    <message>
        <source>It is not an audio file, or not the kind of file its name says.</source>
        <translation>Non è un file audio, oppure non è del tipo indicato dal suo nome.</translation>
    </message>
    <message>
        <source>It is a folder, a pipe or a device, not a file.</source>
        <translation>È una cartella, una pipe o un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>Impossibile decodificare il file: %1.</translation>
    </message>
    <message>
        <source>The file is damaged at %1.</source>
        <translation>Il file è danneggiato a %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1.</source>
        <translation>Il file è incompleto: termina a %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1 of %2.</source>
        <translation>Il file è incompleto: termina a %1 di %2.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n channels; at most eight can be mixed down to stereo.</source>
        <translation>
            <numerusform>Ha %n canale; se ne possono ridurre a stereo al massimo otto.</numerusform>
            <numerusform>Ha %n canali; se ne possono ridurre a stereo al massimo otto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The program %1 was not found; install it, or put it next to Corvantis.</source>
        <translation>Il programma %1 non è stato trovato; installarlo o metterlo nella cartella di Corvantis.</translation>
    </message>
    <message>
        <source>The output folder cannot be written: %1.</source>
        <translation>Impossibile scrivere nella cartella di destinazione: %1.</translation>
    </message>
    <message>
        <source>%1 stopped before the end.</source>
        <translation>%1 si è fermato prima della fine.</translation>
    </message>
    <message>
        <source>%2 stopped: %1.</source>
        <translation>%2 si è fermato: %1.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>The tags of the MP3 file could not be completed.</source>
        <translation>Non è stato possibile completare i tag del file MP3.</translation>
    </message>
    <message>
        <source>The MP3 file was not written whole.</source>
        <translation>Il file MP3 non è stato scritto per intero.</translation>
    </message>
    <message>
        <source>The output folder no longer exists.</source>
        <translation>La cartella di destinazione non esiste più.</translation>
    </message>
    <message>
        <source>It has a sample rate of %1 Hz, which is not audio.</source>
        <translation>Ha una frequenza di campionamento di %1 Hz, che non è audio.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Non contiene audio.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>Impossibile leggere la cartella: %1.</translation>
    </message>
    <message>
        <source>The image “%1” that the CUE sheet names is missing.</source>
        <translation>Manca l’immagine «%1» indicata dal foglio CUE.</translation>
    </message>
</context>
<context>
    <name>PictureType</name>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>File icon</source>
        <translation>Icona del file</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>Altra icona del file</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>Back cover</source>
        <translation>Retro di copertina</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>Pagina del libretto</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>Lead artist</source>
        <translation>Artista principale</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Direttore d&apos;orchestra</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositore</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Paroliere</translation>
    </message>
    <message>
        <source>Recording location</source>
        <translation>Luogo di registrazione</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>Durante la registrazione</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>Durante l&apos;esibizione</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>Un pesce dai colori vivaci</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Illustrazione</translation>
    </message>
    <message>
        <source>Band logotype</source>
        <translation>Logo del gruppo</translation>
    </message>
    <message>
        <source>Publisher logotype</source>
        <translation>Logo dell&apos;editore</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the settings file %1 is not a regular file; it is ignored.</source>
        <translation>il file delle impostazioni %1 non è un file normale; viene ignorato.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use corvantis-cli to convert files from a terminal</source>
        <translation>nessuno schermo su cui mostrare la finestra (né DISPLAY né WAYLAND_DISPLAY sono impostate); per convertire file da un terminale usare corvantis-cli</translation>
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
        <translation>Uso: corvantis [FILE|CARTELLA]...
Converte file audio e video in file MP3, in una finestra.

Ogni FILE viene aggiunto all&apos;elenco dei file da convertire, così come i file
supportati di ogni CARTELLA. Se la finestra è già aperta, un nuovo avvio le
passa i suoi file: si aggiungono al suo elenco e la finestra viene portata
in primo piano.

  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce
      --         ciò che segue sono nomi, anche se iniziano con &apos;-&apos;

Per convertire da un terminale, senza finestra, usare corvantis-cli.
</translation>
    </message>
</context>
<context>
    <name>TConversionSummary</name>
    <message>
        <source>%1 kbit/s constant</source>
        <translation>%1 kbit/s costanti</translation>
    </message>
    <message>
        <source>variable, quality %1</source>
        <translation>variabile, qualità %1</translation>
    </message>
    <message>
        <source>thorough</source>
        <translation>accurata</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>next to each file</source>
        <translation>accanto a ogni file di origine</translation>
    </message>
    <message>
        <source>no output folder named</source>
        <translation>nessuna cartella di destinazione indicata</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <extracomment>The line under the file list: how many files, the encoding, its speed and where the MP3 files go.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 file</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source> · named like %1</source>
        <extracomment>The line under the file list goes on with the name the first file gets.</extracomment>
        <translation> · nomi come %1</translation>
    </message>
</context>
<context>
    <name>TConvertCommand</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>La conversione è stata completata correttamente.</translation>
    </message>
    <message>
        <source>Show Files</source>
        <translation>Mostra file</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Alcuni file non sono stati convertiti.</translation>
    </message>
    <message>
        <source>Cannot convert the files.</source>
        <translation>Impossibile convertire i file.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A failed file and its reason, as the details of a summary are copied.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Cannot create the output folder.</source>
        <translation>Impossibile creare la cartella di destinazione.</translation>
    </message>
    <message>
        <source>Converted: %1. Failed: %2.</source>
        <translation>Convertiti: %1. Non riusciti: %2.</translation>
    </message>
    <message>
        <source>Converted: %L1. Skipped: %L2. Failed: %L3.</source>
        <translation>Convertiti: %L1. Saltati: %L2. Non riusciti: %L3.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Convertiti: %L1, saltati: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Convertiti: %L1, saltati: %L2, non riusciti: %L3.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button of a message that only tells; its mnemonic differs from &quot;Show &amp;Files&quot; and &quot;Show &amp;Details&quot; beside it.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Show &amp;Files</source>
        <translation>Mostra &amp;file</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>The MP3 files are in %1</source>
        <translation>I file MP3 si trovano in %1</translation>
    </message>
    <message>
        <source>%L1 converted.</source>
        <translation>Convertiti: %L1.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 failed.</source>
        <translation>Convertiti: %L1, non riusciti: %L2.</translation>
    </message>
</context>
<context>
    <name>TCueTexts</name>
    <message>
        <source>The CUE sheet cannot be read.</source>
        <translation>Impossibile leggere il file CUE.</translation>
    </message>
    <message>
        <source>The CUE sheet names no audio track.</source>
        <translation>Il file CUE non indica alcuna traccia audio.</translation>
    </message>
    <message>
        <source>The CUE sheet cannot be opened: %1.</source>
        <translation>Impossibile aprire il foglio CUE: %1.</translation>
    </message>
</context>
<context>
    <name>TMP3EncodingSettingsForm</name>
    <message>
        <source>Output &amp;Bitrate</source>
        <translation>&amp;Bitrate in uscita</translation>
    </message>
    <message>
        <source>MP3 Encoding Settings</source>
        <translation>Impostazioni di codifica MP3</translation>
    </message>
    <message>
        <source>%1 (Highest)</source>
        <translation>%1 (massima)</translation>
    </message>
    <message>
        <source>%1 (Lowest)</source>
        <translation>%1 (minima)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>The number of files converted at once when it is one per processor core.</extracomment>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>&amp;Use every core for long files</source>
        <translation>&amp;Usa tutti i core per i file lunghi</translation>
    </message>
    <message>
        <source>A long file is cut into pieces that are encoded at once and joined into one MP3 file.</source>
        <translation>Un file lungo viene diviso in parti che vengono codificate contemporaneamente e unite in un solo file MP3.</translation>
    </message>
    <message>
        <source>&amp;Constant bitrate (CBR)</source>
        <translation>Bitrate &amp;costante (CBR)</translation>
    </message>
    <message>
        <source>B&amp;itrate:</source>
        <translation>B&amp;itrate:</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (VBR)</source>
        <translation>Bitrate &amp;variabile (VBR)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualità:</translation>
    </message>
    <message>
        <source>Use the advanced &amp;psychoacoustic model (slower)</source>
        <translation>Usa il modello &amp;psicoacustico avanzato (più lento)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;File convertiti in parallelo:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files</source>
        <translation>320 kbit/s costanti: il bitrate più alto dell&apos;MP3, per il suono migliore e i file più grandi</translation>
    </message>
    <message>
        <source>The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to about %2 kbit/s at quality 9</source>
        <translation>Il bitrate segue la musica: da circa %1 kbit/s in media con qualità 0 fino a circa %2 kbit/s con qualità 9</translation>
    </message>
    <message>
        <source>About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks</source>
        <translation>Circa %1 kbit/s in media; da %2 a %3 kbit/s, secondo la musica</translation>
    </message>
    <message>
        <source>When an MP3 file of that name &amp;exists:</source>
        <translation>Se il file MP3 &amp;esiste già:</translation>
    </message>
    <message>
        <source>File na&amp;mes:</source>
        <translation>&amp;Nomi dei file:</translation>
    </message>
    <message>
        <source>Skipping converts only what is new when the same folders are converted again.</source>
        <translation>Saltando i file esistenti, quando si convertono di nuovo le stesse cartelle viene convertito solo ciò che è nuovo.</translation>
    </message>
    <message>
        <source>Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (the file&apos;s own name). &quot;/&quot; makes folders, as in {albumartist}/{album}/{track} {title}; a pattern with folders takes the place of the sub-folders kept from a folder.</source>
        <extracomment>The field names in braces stay as they are: the program knows them so.</extracomment>
        <translation>Campi: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (il nome stesso del file). «/» crea cartelle, come in {albumartist}/{album}/{track} {title}; un modello con cartelle prende il posto delle sottocartelle mantenute da una cartella aggiunta.</translation>
    </message>
    <message>
        <source>Number the new file</source>
        <translation>Numera il nuovo file</translation>
    </message>
    <message>
        <source>Skip the source</source>
        <translation>Salta il file di origine</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Esempio: %1</translation>
    </message>
    <message>
        <source>This pattern cannot be used: %1.</source>
        <translation>Questo modello non può essere usato: %1.</translation>
    </message>
    <message>
        <source>The Examples</source>
        <translation>Gli Esempi</translation>
    </message>
    <message>
        <source>First Light</source>
        <translation>Prima luce</translation>
    </message>
    <message>
        <source>Morning Song</source>
        <translation>Canzone del mattino</translation>
    </message>
    <message>
        <source>01 morning song</source>
        <translation>01 canzone del mattino</translation>
    </message>
    <message>
        <source>&amp;Auto-select (recommended)</source>
        <translation>Scelta au&amp;tomatica (consigliata)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Files converted at once</source>
        <translation>File convertiti in parallelo</translation>
    </message>
    <message>
        <source>&amp;ReplayGain:</source>
        <translation>&amp;ReplayGain:</translation>
    </message>
    <message>
        <source>ReplayGain lets players play every track equally loud. Measured, each MP3 file gets the loudness of its own sound, measured while it is converted, and the files of a folder converted whole also that of the folder as one album; these take the place of the source&apos;s values. The sound of videos is not measured.</source>
        <translation>ReplayGain consente ai lettori di riprodurre ogni traccia allo stesso volume. Con la misura, ogni file MP3 riceve il volume del proprio suono, misurato durante la conversione, e i file di una cartella convertita per intero anche quello della cartella come un album; questi valori sostituiscono quelli della sorgente. Il suono dei video non viene misurato.</translation>
    </message>
    <message>
        <source>Measure while converting</source>
        <translation>Misura durante la conversione</translation>
    </message>
    <message>
        <source>Keep the source&apos;s values</source>
        <translation>Mantieni i valori della sorgente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>All Supported Formats (%1)</source>
        <translation>Tutti i formati supportati (%1)</translation>
    </message>
    <message>
        <source>Add files to convert</source>
        <translation>Aggiungi i file da convertire</translation>
    </message>
    <message>
        <source>You can simply drop files here</source>
        <translation>Basta trascinare qui i file</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>MP3</source>
        <comment>the end of the convert button&apos;s caption</comment>
        <extracomment>Follows &quot;Convert to &quot; on the convert button.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>A&amp;dd Folder...</source>
        <translation>Aggiungi car&amp;tella...</translation>
    </message>
    <message>
        <source>&amp;Include sub-folders</source>
        <translation>&amp;Includi sottocartelle</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Impo&amp;stazioni...</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>Output &amp;folder</source>
        <translation>Cartella di &amp;destinazione</translation>
    </message>
    <message>
        <source>Sa&amp;me</source>
        <translation>Cartella di &amp;origine</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>A&amp;ltra:</translation>
    </message>
    <message>
        <source>&amp;Convert to </source>
        <extracomment>The convert button&apos;s caption, which &quot;MP3&quot; follows.</extracomment>
        <translation>&amp;Converti in </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ri&amp;produci</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Apri cartella contenitore</translation>
    </message>
    <message>
        <source>Fi&amp;les to convert:</source>
        <translation>&amp;File da convertire:</translation>
    </message>
    <message>
        <source>What Convert will do</source>
        <translation>Che cosa farà «Converti»</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>File da convertire</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%s (%d of %d):</source>
        <translation>%s (%d di %d):</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Avanzamento complessivo:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione in corso</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the bar of a file in hand: its name and how far it has got.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Avanzamento complessivo</translation>
    </message>
    <message>
        <source>Stops the conversion</source>
        <translation>Interrompe la conversione</translation>
    </message>
    <message>
        <source>Overall progress, %1</source>
        <translation>Avanzamento complessivo, %1</translation>
    </message>
</context>
<context>
    <name>TSummaryBox</name>
    <message>
        <source>Show &amp;Details</source>
        <extracomment>Opens the table of failed files inside the message. Its mnemonic (Alt+D in English) must differ from the other buttons&apos; of the box.</extracomment>
        <translation>Mostra &amp;dettagli</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>File non convertiti</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <extracomment>Copies the table of failed files; its mnemonic differs from the box&apos;s other buttons&apos;.</extracomment>
        <translation>Co&amp;pia</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Circa %n minuto rimanente</numerusform>
            <numerusform>Circa %n minuti rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>About an hour left</source>
        <translation>Circa un&apos;ora rimanente</translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Circa %n ora rimanente</numerusform>
            <numerusform>Circa %n ore rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About 1 hour and %n minutes left</source>
        <translation>
            <numerusform>Circa 1 ora e %n minuto rimanenti</numerusform>
            <numerusform>Circa 1 ora e %n minuti rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 hours and %n minutes left</source>
        <translation>
            <numerusform>Circa %1 ore e %n minuto rimanenti</numerusform>
            <numerusform>Circa %1 ore e %n minuti rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>A countdown of the time left: minutes and seconds, &quot;0:45&quot;.</extracomment>
        <translation>%1:%2 rimanenti</translation>
    </message>
</context>
</TS>
