<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Audio und Video in MP3</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>no SoundFont for MIDI files could be loaded</source>
        <translation>für MIDI-Dateien konnte keine SoundFont geladen werden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it would play for more than six hours</source>
        <translation>es würde länger als sechs Stunden spielen</translation>
    </message>
    <message>
        <source>no decoder for its kind of sound</source>
        <translation>kein Decoder kennt diese Art von Ton</translation>
    </message>
    <message>
        <source>the file cannot be positioned</source>
        <translation>die Datei lässt sich nicht an die Stelle setzen</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The file could not be converted.</source>
        <translation>Die Datei konnte nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the conversion.</source>
        <translation>Ein unerwarteter Fehler hat die Umwandlung abgebrochen.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>choose only one of --auto, --cbr and --vbr</source>
        <translation>nur eine der Optionen --auto, --cbr und --vbr ist möglich</translation>
    </message>
    <message>
        <source>--cbr takes one of the MP3 bitrates %1 (kbit/s), not &quot;%2&quot;</source>
        <translation>--cbr erwartet eine der MP3-Bitraten %1 (kbit/s), nicht „%2“</translation>
    </message>
    <message>
        <extracomment>The first argument is the option as given, the second the options it could stand for.</extracomment>
        <source>option %1 is ambiguous: it could be %2</source>
        <translation>Option %1 ist mehrdeutig: Sie könnte %2 sein</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>Option %1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>--vbr takes a quality from 0 (best) to 9, not &quot;%1&quot;</source>
        <translation>--vbr erwartet eine Qualität von 0 (beste) bis 9, nicht „%1“</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs erwartet eine Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>der Ausgabeordner darf nicht leer sein</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>keine Dateien oder Ordner angegeben</translation>
    </message>
    <message>
        <source>Try &apos;corvantis-cli --help&apos; for more information.</source>
        <translation>„corvantis-cli --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>--existing takes &quot;number&quot; or &quot;skip&quot;, not &quot;%1&quot;</source>
        <translation>--existing nimmt „number“ oder „skip“, nicht „%1“</translation>
    </message>
    <message>
        <source>--name takes a pattern such as &quot;{artist}/{album}/{track} {title}&quot;; &quot;%1&quot; is not one: %2</source>
        <extracomment>The first argument is the pattern given, the second what is wrong with it.</extracomment>
        <translation>--name nimmt ein Muster wie „{artist}/{album}/{track} {title}“; „%1“ ist keines: %2</translation>
    </message>
    <message>
        <source>--replaygain takes &quot;measure&quot;, &quot;keep&quot; or &quot;none&quot;, not &quot;%1&quot;</source>
        <translation>--replaygain nimmt „measure“, „keep“ oder „none“, nicht „%1“</translation>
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
        <translation>Aufruf: corvantis-cli [Optionen] DATEI|ORDNER...

Wandelt Audio- und Videodateien in MP3-Dateien um. Ein Ordner steht für die
unterstützten Dateien, die direkt in ihm liegen (ohne versteckte Dateien),
mit -r auch für die seiner Unterordner. Jede MP3-Datei kommt neben ihre
Quelle oder in den Ordner von -o, dort in denselben Unterordner, in dem ihre
Quelle unter dem genannten Ordner lag.
Eine vorhandene Datei wird nie überschrieben: Die neue wird stattdessen
nummeriert, wie in „song (2).mp3“, oder mit --existing skip wird ihre Quelle
übersprungen.

Unterstützte Dateien: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4
  .m4v .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta
  .mka .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, die Tracker-Module .mod
  .xm .it .s3m und der Ton der Videos .avi .mkv .mov .webm .mpg .mpeg .flv
  .rm .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; CUE-Dateien .cue

Optionen (die Kodieroptionen gelten nur für diesen Aufruf; ohne sie gelten
die Einstellungen, die das Corvantis-Fenster gespeichert hat):
  -o, --output ORDNER  die MP3-Dateien in ORDNER schreiben (wird angelegt,
                       wenn er fehlt)
  -r, --recursive      auch die Dateien der Unterordner nehmen und die
                       Ordnerstruktur unter ORDNER beibehalten (versteckte
                       Ordner und Verknüpfungen auf Ordner werden übergangen)
  -j, --jobs N         N Dateien gleichzeitig umwandeln (1 bis 32; Vorgabe:
                       die gespeicherte Einstellung, sonst eine pro
                       Prozessorkern)
  --split              jeden Prozessorkern für lange Dateien nutzen: Sind
                       weniger Dateien übrig als Jobs, wird eine lange Datei
                       in Stücken gleichzeitig kodiert und zu einer MP3-Datei
                       zusammengefügt (Vorgabe, sofern die gespeicherte
                       Einstellung nichts anderes sagt)
  --no-split           jede Datei von einem einzigen Kodierprozess kodieren
  --existing number|skip
                       wenn die MP3-Datei zum Namen einer Quelle schon
                       existiert: die neue Datei nummerieren (Vorgabe, sofern
                       die gespeicherte Einstellung nichts anderes sagt) oder
                       die Quelle überspringen, sodass ein neuer Aufruf über
                       eine Sammlung nur Neues umwandelt
  --name MUSTER        die MP3-Dateien nach den Tags benennen: Felder
                       {artist} {albumartist} {album} {title} {track}
                       {track:N} {disc} {year} {genre} {name} (der Name der
                       Quelle), Ordner durch „/“, z. B.
                       „{albumartist}/{album}/{track} {title}“; Zeichen, die
                       FAT, NTFS oder Windows ablehnen, werden zu „_“. Ein
                       Muster mit „/“ tritt an die Stelle der Unterordner,
                       die -r beibehält. Vorgabe: die gespeicherte
                       Einstellung, sonst „{name}“ (der eigene Name der Quelle)
  --auto               konstant 320 kbit/s
  --cbr KBPS           konstante Bitrate von KBPS kbit/s, eine der
                       MP3-Bitraten 8, 16, 24, 32, 40, 48, 56, 64, 80, 96,
                       112, 128, 144, 160, 192, 224, 256 und 320
  --vbr QUALITÄT       variable Bitrate der QUALITÄT, 0 (beste) bis 9
                       (kleinste)
  --fast               die langsamen, gründlichsten Kodierverfahren auslassen
  --replaygain measure|keep|none
                       ReplayGain in den MP3-Dateien: die Lautheit jeder
                       Datei messen, und die der Dateien eines Ordners
                       zusammen, wenn alle umgewandelt werden, während sie
                       umgewandelt wird (Vorgabe, sofern die gespeicherte
                       Einstellung nichts anderes sagt), die Werte der
                       Quelle behalten oder keine schreiben
  --show-tags          nichts umwandeln; für jede Datei den Typ und die Tags
                       ausgeben, die eine Umwandlung in ihre MP3-Datei
                       übernehmen würde
  --porcelain          für Skripte: eine unübersetzte Zeile je Datei, ihre
                       Felder durch Tabulatoren getrennt: „converted QUELLE
                       MP3“, „skipped QUELLE MP3“ oder „failed QUELLE ART
                       GRUND“ (ART ein Wort wie notaudio oder cutshort,
                       GRUND der englische Satz); kein Fortschritt, keine
                       Zusammenfassung
  -h, --help           diese Hilfe anzeigen und beenden
  --version            die Version anzeigen und beenden
  --                   jedes weitere Argument ist eine Datei oder ein Ordner
Kurze Optionen lassen sich zusammenfassen (-rj4), lange bis auf einen
Anfang kürzen, den nur sie haben (--jo 2).

Auf einem Terminal zeigen eine Zeile für jede Datei in Arbeit und eine für
den ganzen Stapel (mit der verbleibenden Zeit) den Fortschritt; sonst, und
auf einem Terminal, das seinen Cursor nicht bewegen kann (TERM nicht gesetzt
oder dumb), wird für jede fertige Datei eine Zeile ausgegeben, in der
Reihenfolge, in der sie fertig werden.
Strg+C bricht die Umwandlung sauber ab.

Rückgabewert: 0 alle Dateien wurden umgewandelt oder übersprungen, 1 einige
oder alle Dateien sind fehlgeschlagen (oder es gab nichts umzuwandeln),
2 falscher Aufruf, 130 abgebrochen.
</translation>
    </message>
    <message>
        <source>the saved file-name pattern is not valid; the files keep their names</source>
        <translation>das gespeicherte Muster für Dateinamen ist ungültig; die Dateien behalten ihre Namen</translation>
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
CUE-Dateien: Eine .cue-Datei steht für die Titel des Album-Abbilds, das
sie nennt; jeder Titel wird eine MP3-Datei, geschnitten, wo die CUE-Datei
es sagt, mit deren Tags und benannt als „{track} {title}“, sofern --name
nichts anderes sagt; das Abbild selbst wird dann nicht umgewandelt. Eine
FLAC-Datei, die eine CUE-Tabelle enthält, steht ebenso für ihre Titel.
</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1: no supported files in this folder</source>
        <translation>%1: keine unterstützten Dateien in diesem Ordner</translation>
    </message>
    <message>
        <source>%1: passed over, not a supported file type</source>
        <translation>%1: übergangen, kein unterstützter Dateityp</translation>
    </message>
    <message>
        <source>%1: passed over, it is the output folder or lies in it</source>
        <translation>%1: übergangen, das ist der Ausgabeordner oder liegt darin</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>overall %1%</source>
        <translation>gesamt %1%</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>umgewandelt: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>fehlgeschlagen: %1: %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 converted.</source>
        <translation>Abgebrochen: %1 von %2 umgewandelt.</translation>
    </message>
    <message>
        <source>All %1 converted.</source>
        <translation>Alle %1 umgewandelt.</translation>
    </message>
    <message>
        <source>%1 of %2 converted, %3 failed.</source>
        <translation>%1 von %2 umgewandelt, %3 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>nichts umzuwandeln</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>der Ausgabeordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>skipped: %1: %2 exists</source>
        <translation>übersprungen: %1: %2 ist vorhanden</translation>
    </message>
    <message>
        <source>Cancelled: %L1 converted, %L2 skipped.</source>
        <translation>Abgebrochen: %L1 umgewandelt, %L2 übersprungen.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>%L1 umgewandelt, %L2 übersprungen.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>%L1 umgewandelt, %L2 übersprungen, %L3 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>CliTags</name>
    <message>
        <source>other</source>
        <translation>sonstiger</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Jahr: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Track: %1/%2</source>
        <translation>Titelnummer: %1/%2</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Titelnummer: %1</translation>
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
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <source>video: ffmpeg carries over the tags it knows</source>
        <translation>Video: ffmpeg übernimmt die Tags, die es kennt</translation>
    </message>
    <message>
        <source>cannot be read as audio</source>
        <translation>kann nicht als Audio gelesen werden</translation>
    </message>
    <message>
        <source>no tags to carry over</source>
        <translation>keine Tags zu übernehmen</translation>
    </message>
    <message>
        <source>no supported files given</source>
        <translation>keine unterstützten Dateien angegeben</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Album-Interpret</translation>
    </message>
    <message>
        <source>Disc: %1/%2</source>
        <translation>CD: %1/%2</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <translation>CD: %1</translation>
    </message>
    <message>
        <source>Picture: %1, %2, %3%4 bytes</source>
        <extracomment>The picture&apos;s type, its MIME type, &quot;width x height, &quot; (or nothing), its size.</extracomment>
        <translation>Bild: %1, %2, %3%4 Bytes</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 Kanal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>type: %1, %2 Hz, %3</source>
        <extracomment>The type of file, its sample rate, its number of channels (&quot;2 channels&quot;).</extracomment>
        <translation>Typ: %1, %2 Hz, %3</translation>
    </message>
</context>
<context>
    <name>DestinationNames</name>
    <message>
        <source>the pattern is empty</source>
        <translation>das Muster ist leer</translation>
    </message>
    <message>
        <source>the pattern must not begin with &quot;/&quot;</source>
        <translation>das Muster darf nicht mit „/“ beginnen</translation>
    </message>
    <message>
        <source>the pattern must end in a file name, not in &quot;/&quot;</source>
        <translation>das Muster muss auf einen Dateinamen enden, nicht auf „/“</translation>
    </message>
    <message>
        <source>a folder of the pattern is empty or only dots</source>
        <translation>ein Ordner des Musters ist leer oder besteht nur aus Punkten</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read at %2: %1.</source>
        <translation>Die Datei kann bei %2 nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>It is not an audio file, or not the kind of file its name says.</source>
        <translation>Die Datei ist keine Audiodatei oder nicht von der Art, die ihr Name angibt.</translation>
    </message>
    <message>
        <source>It is a folder, a pipe or a device, not a file.</source>
        <translation>Dies ist ein Ordner, eine Pipe oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>Die Datei kann nicht dekodiert werden: %1.</translation>
    </message>
    <message>
        <source>The file is damaged at %1.</source>
        <translation>Die Datei ist bei %1 beschädigt.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1.</source>
        <translation>Die Datei ist abgeschnitten: Sie endet bei %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1 of %2.</source>
        <translation>Die Datei ist abgeschnitten: Sie endet bei %1 von %2.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n channels; at most eight can be mixed down to stereo.</source>
        <translation>
            <numerusform>Die Datei hat %n Kanal; höchstens acht können auf Stereo heruntergemischt werden.</numerusform>
            <numerusform>Die Datei hat %n Kanäle; höchstens acht können auf Stereo heruntergemischt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The program %1 was not found; install it, or put it next to Corvantis.</source>
        <translation>Das Programm %1 wurde nicht gefunden; installieren Sie es oder legen Sie es neben Corvantis.</translation>
    </message>
    <message>
        <source>The output folder cannot be written: %1.</source>
        <translation>In den Ausgabeordner kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>%1 stopped before the end.</source>
        <translation>%1 brach vor dem Ende ab.</translation>
    </message>
    <message>
        <source>%2 stopped: %1.</source>
        <translation>%2 brach ab: %1.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The tags of the MP3 file could not be completed.</source>
        <translation>Die Tags der MP3-Datei konnten nicht vervollständigt werden.</translation>
    </message>
    <message>
        <source>The MP3 file was not written whole.</source>
        <translation>Die MP3-Datei wurde nicht vollständig geschrieben.</translation>
    </message>
    <message>
        <source>The output folder no longer exists.</source>
        <translation>Der Ausgabeordner existiert nicht mehr.</translation>
    </message>
    <message>
        <source>It has a sample rate of %1 Hz, which is not audio.</source>
        <translation>Die Datei hat eine Abtastrate von %1 Hz; das ist kein hörbarer Klang.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Die Datei enthält keinen Ton.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>Der Ordner kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The image “%1” that the CUE sheet names is missing.</source>
        <translation>Das Abbild „%1“, das die CUE-Datei nennt, fehlt.</translation>
    </message>
</context>
<context>
    <name>PictureType</name>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>File icon</source>
        <translation>Dateisymbol</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>Anderes Dateisymbol</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Back cover</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>Seite des Beihefts</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Tonträger</translation>
    </message>
    <message>
        <source>Lead artist</source>
        <translation>Hauptinterpret</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Dirigent</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Texter</translation>
    </message>
    <message>
        <source>Recording location</source>
        <translation>Aufnahmeort</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>Während der Aufnahme</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>Während des Auftritts</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>Ein bunter Fisch</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Illustration</translation>
    </message>
    <message>
        <source>Band logotype</source>
        <translation>Logo der Band</translation>
    </message>
    <message>
        <source>Publisher logotype</source>
        <translation>Logo des Verlags</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the settings file %1 is not a regular file; it is ignored.</source>
        <translation>die Einstellungsdatei %1 ist keine gewöhnliche Datei; sie wird übergangen.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use corvantis-cli to convert files from a terminal</source>
        <translation>keine Anzeige, auf der das Fenster erscheinen kann (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); im Terminal wandelt corvantis-cli Dateien um</translation>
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
        <translation>Aufruf: corvantis [DATEI|ORDNER]...
Wandelt Audio- und Videodateien in MP3-Dateien um, in einem Fenster.

Jede DATEI kommt in die Liste der umzuwandelnden Dateien, von jedem ORDNER
die unterstützten Dateien. Ist das Fenster schon offen, gibt ein weiterer
Start ihm seine Dateien: Sie kommen in seine Liste, und es tritt nach vorn.

  -h, --help     diese Hilfe zeigen und enden
      --version  die Version zeigen und enden
      --         was folgt, sind Namen, auch wenn sie mit &apos;-&apos; beginnen

Ohne Fenster, im Terminal, wandelt corvantis-cli um.
</translation>
    </message>
</context>
<context>
    <name>TConversionSummary</name>
    <message>
        <source>%1 kbit/s constant</source>
        <translation>%1 kbit/s konstant</translation>
    </message>
    <message>
        <source>variable, quality %1</source>
        <translation>variabel, Qualität %1</translation>
    </message>
    <message>
        <source>thorough</source>
        <translation>gründlich</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>next to each file</source>
        <translation>neben jeder Quelldatei</translation>
    </message>
    <message>
        <source>no output folder named</source>
        <translation>kein Ausgabeordner angegeben</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>nach %1</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <extracomment>The line under the file list: how many files, the encoding, its speed and where the MP3 files go.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source> · named like %1</source>
        <extracomment>The line under the file list goes on with the name the first file gets.</extracomment>
        <translation> · Namen wie %1</translation>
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
        <translation>Die Umwandlung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Show Files</source>
        <translation>Dateien anzeigen</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Einige Dateien wurden nicht umgewandelt.</translation>
    </message>
    <message>
        <source>Cannot convert the files.</source>
        <translation>Die Dateien können nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A failed file and its reason, as the details of a summary are copied.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Cannot create the output folder.</source>
        <translation>Der Ausgabeordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Converted: %1. Failed: %2.</source>
        <translation>Umgewandelt: %1. Fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>Converted: %L1. Skipped: %L2. Failed: %L3.</source>
        <translation>Umgewandelt: %L1. Übersprungen: %L2. Fehlgeschlagen: %L3.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>%L1 umgewandelt, %L2 übersprungen.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>%L1 umgewandelt, %L2 übersprungen, %L3 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button of a message that only tells; its mnemonic differs from &quot;Show &amp;Files&quot; and &quot;Show &amp;Details&quot; beside it.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Show &amp;Files</source>
        <translation>Dateien &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The MP3 files are in %1</source>
        <translation>Die MP3-Dateien liegen in %1</translation>
    </message>
    <message>
        <source>%L1 converted.</source>
        <translation>%L1 umgewandelt.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 failed.</source>
        <translation>%L1 umgewandelt, %L2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>TCueTexts</name>
    <message>
        <source>The CUE sheet cannot be read.</source>
        <translation>Die CUE-Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The CUE sheet names no audio track.</source>
        <translation>Die CUE-Datei nennt keinen Audiotitel.</translation>
    </message>
    <message>
        <source>The CUE sheet cannot be opened: %1.</source>
        <translation>Die CUE-Datei kann nicht geöffnet werden: %1.</translation>
    </message>
</context>
<context>
    <name>TMP3EncodingSettingsForm</name>
    <message>
        <source>Output &amp;Bitrate</source>
        <translation>Ausgabe-&amp;Bitrate</translation>
    </message>
    <message>
        <source>MP3 Encoding Settings</source>
        <translation>MP3-Kodiereinstellungen</translation>
    </message>
    <message>
        <source>%1 (Highest)</source>
        <translation>%1 (höchste)</translation>
    </message>
    <message>
        <source>%1 (Lowest)</source>
        <translation>%1 (niedrigste)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>The number of files converted at once when it is one per processor core.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>&amp;Use every core for long files</source>
        <translation>&amp;Jeden Prozessorkern für lange Dateien nutzen</translation>
    </message>
    <message>
        <source>A long file is cut into pieces that are encoded at once and joined into one MP3 file.</source>
        <translation>Eine lange Datei wird in Stücke geteilt, die gleichzeitig kodiert und zu einer MP3-Datei zusammengefügt werden.</translation>
    </message>
    <message>
        <source>&amp;Constant bitrate (CBR)</source>
        <translation>&amp;Konstante Bitrate (CBR)</translation>
    </message>
    <message>
        <source>B&amp;itrate:</source>
        <translation>Bi&amp;trate:</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (VBR)</source>
        <translation>&amp;Variable Bitrate (VBR)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualität:</translation>
    </message>
    <message>
        <source>Use the advanced &amp;psychoacoustic model (slower)</source>
        <translation>Erweitertes &amp;psychoakustisches Modell verwenden (langsamer)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;Gleichzeitig umgewandelte Dateien:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files</source>
        <translation>Konstant 320 kbit/s: die höchste Bitrate von MP3, für den besten Klang und die größten Dateien</translation>
    </message>
    <message>
        <source>The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to about %2 kbit/s at quality 9</source>
        <translation>Die Bitrate folgt der Musik: von etwa %1 kbit/s im Mittel bei Qualität 0 bis etwa %2 kbit/s bei Qualität 9</translation>
    </message>
    <message>
        <source>About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks</source>
        <translation>Etwa %1 kbit/s im Mittel; %2 bis %3 kbit/s, je nach Musik</translation>
    </message>
    <message>
        <source>When an MP3 file of that name &amp;exists:</source>
        <translation>Wenn die MP3-Datei schon &amp;existiert:</translation>
    </message>
    <message>
        <source>File na&amp;mes:</source>
        <translation>Datei&amp;namen:</translation>
    </message>
    <message>
        <source>Skipping converts only what is new when the same folders are converted again.</source>
        <translation>Mit Überspringen wird nur Neues umgewandelt, wenn dieselben Ordner noch einmal umgewandelt werden.</translation>
    </message>
    <message>
        <source>Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (the file&apos;s own name). &quot;/&quot; makes folders, as in {albumartist}/{album}/{track} {title}; a pattern with folders takes the place of the sub-folders kept from a folder.</source>
        <extracomment>The field names in braces stay as they are: the program knows them so.</extracomment>
        <translation>Felder: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (der eigene Name der Datei). „/“ legt Ordner an, wie in {albumartist}/{album}/{track} {title}; ein Muster mit Ordnern tritt an die Stelle der Unterordner, die aus einem Ordner übernommen werden.</translation>
    </message>
    <message>
        <source>Number the new file</source>
        <translation>Die neue Datei nummerieren</translation>
    </message>
    <message>
        <source>Skip the source</source>
        <translation>Die Quelle überspringen</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <source>This pattern cannot be used: %1.</source>
        <translation>Dieses Muster ist nicht verwendbar: %1.</translation>
    </message>
    <message>
        <source>The Examples</source>
        <translation>Die Beispiele</translation>
    </message>
    <message>
        <source>First Light</source>
        <translation>Erstes Licht</translation>
    </message>
    <message>
        <source>Morning Song</source>
        <translation>Morgenlied</translation>
    </message>
    <message>
        <source>01 morning song</source>
        <translation>01 morgenlied</translation>
    </message>
    <message>
        <source>&amp;Auto-select (recommended)</source>
        <translation>&amp;Automatisch wählen (empfohlen)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Files converted at once</source>
        <translation>Gleichzeitig umgewandelte Dateien</translation>
    </message>
    <message>
        <source>&amp;ReplayGain:</source>
        <translation>&amp;ReplayGain:</translation>
    </message>
    <message>
        <source>ReplayGain lets players play every track equally loud. Measured, each MP3 file gets the loudness of its own sound, measured while it is converted, and the files of a folder converted whole also that of the folder as one album; these take the place of the source&apos;s values. The sound of videos is not measured.</source>
        <translation>Mit ReplayGain spielen Player jeden Titel gleich laut. Gemessen, bekommt jede MP3-Datei die Lautheit ihres eigenen Tons, gemessen während der Umwandlung, und die Dateien eines ganz umgewandelten Ordners auch die des Ordners als ein Album; sie treten an die Stelle der Werte der Quelle. Der Ton von Videos wird nicht gemessen.</translation>
    </message>
    <message>
        <source>Measure while converting</source>
        <translation>Beim Umwandeln messen</translation>
    </message>
    <message>
        <source>Keep the source&apos;s values</source>
        <translation>Die Werte der Quelle behalten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>All Supported Formats (%1)</source>
        <translation>Alle unterstützten Formate (%1)</translation>
    </message>
    <message>
        <source>Add files to convert</source>
        <translation>Dateien zum Umwandeln hinzufügen</translation>
    </message>
    <message>
        <source>You can simply drop files here</source>
        <translation>Sie können Dateien einfach hierher ziehen</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>MP3</source>
        <comment>the end of the convert button&apos;s caption</comment>
        <extracomment>Follows &quot;Convert to &quot; on the convert button.</extracomment>
        <translation>MP3 umwandeln</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>A&amp;dd Folder...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Include sub-folders</source>
        <translation>&amp;Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Ein&amp;stellungen...</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Output &amp;folder</source>
        <translation>&amp;Ausgabeordner</translation>
    </message>
    <message>
        <source>Sa&amp;me</source>
        <translation>&amp;Quellordner</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>Andere&amp;r:</translation>
    </message>
    <message>
        <source>&amp;Convert to </source>
        <extracomment>The convert button&apos;s caption, which &quot;MP3&quot; follows.</extracomment>
        <translation>&amp;In </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>Enthaltenden &amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>Fi&amp;les to convert:</source>
        <translation>Umzuwandelnde &amp;Dateien:</translation>
    </message>
    <message>
        <source>What Convert will do</source>
        <translation>Was „Umwandeln“ tun wird</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Umzuwandelnde Dateien</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%s (%d of %d):</source>
        <translation>%s (%d von %d):</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Gesamtfortschritt:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Wird umgewandelt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the bar of a file in hand: its name and how far it has got.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Stops the conversion</source>
        <translation>Bricht die Umwandlung ab</translation>
    </message>
    <message>
        <source>Overall progress, %1</source>
        <translation>Gesamtfortschritt, %1</translation>
    </message>
</context>
<context>
    <name>TSummaryBox</name>
    <message>
        <source>Show &amp;Details</source>
        <extracomment>Opens the table of failed files inside the message. Its mnemonic (Alt+D in English) must differ from the other buttons&apos; of the box.</extracomment>
        <translation>&amp;Details anzeigen</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>Nicht umgewandelte Dateien</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <extracomment>Copies the table of failed files; its mnemonic differs from the box&apos;s other buttons&apos;.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Noch etwa %n Minute</numerusform>
            <numerusform>Noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>About an hour left</source>
        <translation>Noch etwa eine Stunde</translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Noch etwa %n Stunde</numerusform>
            <numerusform>Noch etwa %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About 1 hour and %n minutes left</source>
        <translation>
            <numerusform>Noch etwa eine Stunde und %n Minute</numerusform>
            <numerusform>Noch etwa eine Stunde und %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 hours and %n minutes left</source>
        <translation>
            <numerusform>Noch etwa %1 Stunden und %n Minute</numerusform>
            <numerusform>Noch etwa %1 Stunden und %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>A countdown of the time left: minutes and seconds, &quot;0:45&quot;.</extracomment>
        <translation>Noch %1:%2</translation>
    </message>
</context>
</TS>
