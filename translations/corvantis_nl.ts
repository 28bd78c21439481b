<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutBox</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>ArtWork</name>
    <message>
        <source>Audio and video to MP3</source>
        <translation>Audio en video naar MP3</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>no SoundFont for MIDI files could be loaded</source>
        <translation>er kon geen SoundFont voor MIDI-bestanden worden geladen</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>it would play for more than six hours</source>
        <translation>het zou langer dan zes uur spelen</translation>
    </message>
    <message>
        <source>no decoder for its kind of sound</source>
        <translation>geen decoder voor dit soort geluid</translation>
    </message>
    <message>
        <source>the file cannot be positioned</source>
        <translation>de leespositie in het bestand kan niet worden verplaatst</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The file could not be converted.</source>
        <translation>Het bestand kon niet worden geconverteerd.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the conversion.</source>
        <translation>Een onverwachte fout heeft de conversie afgebroken.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>optie %1 vereist een waarde</translation>
    </message>
    <message>
        <source>choose only one of --auto, --cbr and --vbr</source>
        <translation>kies slechts één van --auto, --cbr en --vbr</translation>
    </message>
    <message>
        <source>--cbr takes one of the MP3 bitrates %1 (kbit/s), not &quot;%2&quot;</source>
        <translation>--cbr verwacht een van de MP3-bitsnelheden %1 (kbit/s), niet ‘%2’</translation>
    </message>
    <message>
        <extracomment>The first argument is the option as given, the second the options it could stand for.</extracomment>
        <source>option %1 is ambiguous: it could be %2</source>
        <translation>optie %1 is dubbelzinnig: het kan gaan om %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>optie %1 accepteert geen waarde</translation>
    </message>
    <message>
        <source>--vbr takes a quality from 0 (best) to 9, not &quot;%1&quot;</source>
        <translation>--vbr verwacht een kwaliteit van 0 (beste) tot 9, niet ‘%1’</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs verwacht een getal van 1 tot %1, niet ‘%2’</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>de uitvoermap mag niet leeg zijn</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>geen bestanden of mappen opgegeven</translation>
    </message>
    <message>
        <source>Try &apos;corvantis-cli --help&apos; for more information.</source>
        <translation>Typ ‘corvantis-cli --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>--existing takes &quot;number&quot; or &quot;skip&quot;, not &quot;%1&quot;</source>
        <translation>--existing verwacht ‘number’ of ‘skip’, niet ‘%1’</translation>
    </message>
    <message>
        <source>--name takes a pattern such as &quot;{artist}/{album}/{track} {title}&quot;; &quot;%1&quot; is not one: %2</source>
        <extracomment>The first argument is the pattern given, the second what is wrong with it.</extracomment>
        <translation>--name verwacht een patroon zoals ‘{artist}/{album}/{track} {title}’; ‘%1’ is dat niet: %2</translation>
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
        <translation>Gebruik: corvantis-cli [opties] BESTAND|MAP...

Converteert audio- en videobestanden naar MP3-bestanden. Een map staat voor
de ondersteunde bestanden die er direct in staan (geen verborgen bestanden),
met -r ook voor die in de submappen. Elk MP3-bestand komt naast de bron, of
in de map van -o, in dezelfde submap als waarin de bron onder de opgegeven
map stond.
Een bestaand bestand wordt nooit overschreven: het nieuwe bestand krijgt dan
een nummer, zoals in ‘song (2).mp3’, of met --existing skip wordt de bron
overgeslagen.

Ondersteunde bestanden: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4
  .m4v .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta
  .mka .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, de trackermodules .mod
  .xm .it .s3m en het geluid van de video&apos;s .avi .mkv .mov .webm .mpg .mpeg
  .flv .rm .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; CUE-bestanden .cue

Opties (de coderingsopties gelden alleen voor deze keer; zonder deze opties
gelden de instellingen die het Corvantis-venster heeft opgeslagen):
  -o, --output MAP     de MP3-bestanden in MAP schrijven (wordt aangemaakt
                       als die ontbreekt)
  -r, --recursive      ook de bestanden in submappen nemen, met behoud van
                       de mappenstructuur onder MAP (verborgen mappen en
                       koppelingen naar mappen worden genegeerd)
  -j, --jobs N         N bestanden tegelijk converteren (1 tot 32;
                       standaard: de opgeslagen instelling, anders één per
                       processorkern)
  --split              alle processorkernen gebruiken voor lange bestanden:
                       als er minder bestanden over zijn dan taken, wordt
                       een lang bestand in stukken tegelijk gecodeerd en tot
                       één MP3-bestand samengevoegd (standaard, tenzij de
                       opgeslagen instelling iets anders zegt)
  --no-split           elk bestand door één coderingsproces laten coderen
  --existing number|skip
                       als het MP3-bestand met de naam van een bron al
                       bestaat: het nieuwe bestand nummeren (standaard,
                       tenzij de opgeslagen instelling iets anders zegt) of
                       de bron overslaan, zodat een nieuwe run over een
                       verzameling alleen het nieuwe converteert
  --name PATROON       de MP3-bestanden naar de tags benoemen: velden
                       {artist} {albumartist} {album} {title} {track}
                       {track:N} {disc} {year} {genre} {name} (de naam van
                       de bron), mappen met ‘/’, bijv.
                       ‘{albumartist}/{album}/{track} {title}’; tekens die
                       FAT, NTFS of Windows weigeren, worden ‘_’. Een
                       patroon met ‘/’ neemt de plaats in van de submappen
                       die -r behoudt. Standaard: de opgeslagen instelling,
                       anders ‘{name}’ (de eigen naam van de bron)
  --auto               constant 320 kbit/s
  --cbr KBPS           constante bitsnelheid van KBPS kbit/s, een van de
                       MP3-bitsnelheden 8, 16, 24, 32, 40, 48, 56, 64, 80,
                       96, 112, 128, 144, 160, 192, 224, 256 en 320
  --vbr KWALITEIT      variabele bitsnelheid met KWALITEIT, 0 (beste) tot 9
                       (kleinste)
  --fast               de langzame, grondigste coderingsalgoritmen overslaan
  --replaygain measure|keep|none
                       ReplayGain in de MP3-bestanden: de luidheid van elk
                       bestand meten tijdens het converteren, en die van de
                       bestanden van één map samen als ze allemaal worden
                       geconverteerd (de standaard, tenzij de opgeslagen
                       instelling anders zegt), de waarden van de bron
                       behouden, of niets schrijven
  --show-tags          niets converteren; van elk bestand het type tonen en
                       de tags die een conversie naar het MP3-bestand zou
                       overnemen
  --porcelain          voor scripts: één onvertaalde regel per bestand, de
                       velden gescheiden door tabs: ‘converted BRON MP3’,
                       ‘skipped BRON MP3’ of ‘failed BRON SOORT REDEN’
                       (SOORT een woord zoals notaudio of cutshort, REDEN
                       de Engelse zin); geen voortgang, geen samenvatting
  -h, --help           deze hulp tonen en afsluiten
  --version            de versie tonen en afsluiten
  --                   elk argument hierna is een bestand of map
Korte opties kunnen worden gecombineerd (-rj4) en lange worden ingekort tot
elk begin dat alleen zij hebben (--jo 2).

In een terminal tonen een regel voor elk bestand dat in bewerking is en een
voor de hele reeks (met de resterende tijd) de voortgang; anders, en in een
terminal die de cursor niet kan verplaatsen (TERM niet ingesteld of dumb),
wordt voor elk voltooid bestand één regel geschreven, in de volgorde waarin
ze klaar zijn.
Ctrl+C annuleert de conversie netjes.

Afsluitstatus: 0 elk bestand is geconverteerd of overgeslagen, 1 enkele of
alle bestanden zijn mislukt (of er was niets te converteren), 2 verkeerd
gebruik, 130 geannuleerd.
</translation>
    </message>
    <message>
        <source>the saved file-name pattern is not valid; the files keep their names</source>
        <translation>het opgeslagen patroon voor bestandsnamen is ongeldig; de bestanden behouden hun namen</translation>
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
CUE-bestanden: een .cue-bestand staat voor de nummers van het album-image
dat het noemt; elk nummer wordt één MP3-bestand, geknipt waar het
CUE-bestand zegt, getagd volgens het CUE-bestand en genoemd
"{track} {title}", tenzij --name anders zegt; het image zelf wordt dan
niet geconverteerd. Een FLAC-bestand met een CUE-blad erin staat ook voor
zijn nummers.
</translation>
    </message>
    <message>
        <source>--replaygain takes &quot;measure&quot;, &quot;keep&quot; or &quot;none&quot;, not &quot;%1&quot;</source>
        <translation>--replaygain verwacht ‘measure’, ‘keep’ of ‘none’, niet ‘%1’</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1: no supported files in this folder</source>
        <translation>%1: geen ondersteunde bestanden in deze map</translation>
    </message>
    <message>
        <source>%1: passed over, not a supported file type</source>
        <translation>%1: genegeerd, geen ondersteund bestandstype</translation>
    </message>
    <message>
        <source>%1: passed over, it is the output folder or lies in it</source>
        <translation>%1: genegeerd, dit is de uitvoermap of het staat erin</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>overall %1%</source>
        <translation>totaal %1%</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>geconverteerd: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>mislukt: %1: %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 converted.</source>
        <translation>Geannuleerd: %1 van %2 geconverteerd.</translation>
    </message>
    <message>
        <source>All %1 converted.</source>
        <translation>Alle %1 geconverteerd.</translation>
    </message>
    <message>
        <source>%1 of %2 converted, %3 failed.</source>
        <translation>%1 van %2 geconverteerd, %3 mislukt.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>niets te converteren</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>kan de uitvoermap %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>skipped: %1: %2 exists</source>
        <translation>overgeslagen: %1: %2 bestaat al</translation>
    </message>
    <message>
        <source>Cancelled: %L1 converted, %L2 skipped.</source>
        <translation>Geannuleerd: %L1 geconverteerd, %L2 overgeslagen.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>%L1 geconverteerd, %L2 overgeslagen.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>%L1 geconverteerd, %L2 overgeslagen, %L3 mislukt.</translation>
    </message>
</context>
<context>
    <name>CliTags</name>
    <message>
        <source>other</source>
        <translation>overig</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Jaar: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Track: %1/%2</source>
        <translation>Nummer: %1/%2</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Nummer: %1</translation>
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
        <translation>Componist</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <source>video: ffmpeg carries over the tags it knows</source>
        <translation>video: ffmpeg neemt de tags over die het kent</translation>
    </message>
    <message>
        <source>cannot be read as audio</source>
        <translation>kan niet als audio worden gelezen</translation>
    </message>
    <message>
        <source>no tags to carry over</source>
        <translation>geen tags om over te nemen</translation>
    </message>
    <message>
        <source>no supported files given</source>
        <translation>geen ondersteunde bestanden opgegeven</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Albumartiest</translation>
    </message>
    <message>
        <source>Disc: %1/%2</source>
        <translation>Schijf: %1/%2</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <translation>Schijf: %1</translation>
    </message>
    <message>
        <source>Picture: %1, %2, %3%4 bytes</source>
        <extracomment>The picture&apos;s type, its MIME type, &quot;width x height, &quot; (or nothing), its size.</extracomment>
        <translation>Afbeelding: %1, %2, %3%4 bytes</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 kanaal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n kanaal</numerusform>
            <numerusform>%n kanalen</numerusform>
        </translation>
    </message>
    <message>
        <source>type: %1, %2 Hz, %3</source>
        <extracomment>The type of file, its sample rate, its number of channels (&quot;2 channels&quot;).</extracomment>
        <translation>type: %1, %2 Hz, %3</translation>
    </message>
</context>
<context>
    <name>DestinationNames</name>
    <message>
        <source>the pattern is empty</source>
        <translation>het patroon is leeg</translation>
    </message>
    <message>
        <source>the pattern must not begin with &quot;/&quot;</source>
        <translation>het patroon mag niet met ‘/’ beginnen</translation>
    </message>
    <message>
        <source>the pattern must end in a file name, not in &quot;/&quot;</source>
        <translation>het patroon moet op een bestandsnaam eindigen, niet op ‘/’</translation>
    </message>
    <message>
        <source>a folder of the pattern is empty or only dots</source>
        <translation>een map in het patroon is leeg of bestaat alleen uit punten</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Het bestand kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read at %2: %1.</source>
        <translation>Het bestand kan bij %2 niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>It is not an audio file, or not the kind of file its name says.</source>
        <translation>Het is geen audiobestand, of niet van het soort dat de naam zegt.</translation>
    </message>
    <message>
        <source>It is a folder, a pipe or a device, not a file.</source>
        <translation>Het is een map, een pipe of een apparaat, geen bestand.</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>Het kan niet worden gedecodeerd: %1.</translation>
    </message>
    <message>
        <source>The file is damaged at %1.</source>
        <translation>Het bestand is beschadigd bij %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1.</source>
        <translation>Het bestand is onvolledig: het eindigt bij %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1 of %2.</source>
        <translation>Het bestand is onvolledig: het eindigt bij %1 van %2.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n channels; at most eight can be mixed down to stereo.</source>
        <translation>
            <numerusform>Het heeft %n kanaal; hooguit acht kunnen tot stereo worden teruggemengd.</numerusform>
            <numerusform>Het heeft %n kanalen; hooguit acht kunnen tot stereo worden teruggemengd.</numerusform>
        </translation>
    </message>
    <message>
        <source>The program %1 was not found; install it, or put it next to Corvantis.</source>
        <translation>Het programma %1 is niet gevonden; installeer het, of zet het naast Corvantis.</translation>
    </message>
    <message>
        <source>The output folder cannot be written: %1.</source>
        <translation>Er kan niet in de uitvoermap worden geschreven: %1.</translation>
    </message>
    <message>
        <source>%1 stopped before the end.</source>
        <translation>%1 is voor het einde gestopt.</translation>
    </message>
    <message>
        <source>%2 stopped: %1.</source>
        <translation>%2 is gestopt: %1.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>The tags of the MP3 file could not be completed.</source>
        <translation>De tags van het MP3-bestand konden niet worden aangevuld.</translation>
    </message>
    <message>
        <source>The MP3 file was not written whole.</source>
        <translation>Het MP3-bestand is niet volledig geschreven.</translation>
    </message>
    <message>
        <source>The output folder no longer exists.</source>
        <translation>De uitvoermap bestaat niet meer.</translation>
    </message>
    <message>
        <source>It has a sample rate of %1 Hz, which is not audio.</source>
        <translation>Het heeft een bemonsteringsfrequentie van %1 Hz; dat is geen hoorbaar geluid.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Het bevat geen geluid.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>De map kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The image “%1” that the CUE sheet names is missing.</source>
        <translation>Het image “%1” dat het CUE-bestand noemt ontbreekt.</translation>
    </message>
</context>
<context>
    <name>PictureType</name>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>File icon</source>
        <translation>Bestandspictogram</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>Ander bestandspictogram</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>Voorkant hoes</translation>
    </message>
    <message>
        <source>Back cover</source>
        <translation>Achterkant hoes</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>Pagina uit het boekje</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Lead artist</source>
        <translation>Hoofdartiest</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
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
        <translation>Componist</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Tekstschrijver</translation>
    </message>
    <message>
        <source>Recording location</source>
        <translation>Opnamelocatie</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>Tijdens de opname</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>Tijdens het optreden</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Schermafdruk</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>Een felgekleurde vis</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Illustratie</translation>
    </message>
    <message>
        <source>Band logotype</source>
        <translation>Logo van de band</translation>
    </message>
    <message>
        <source>Publisher logotype</source>
        <translation>Logo van de uitgever</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the settings file %1 is not a regular file; it is ignored.</source>
        <translation>het instellingenbestand %1 is geen gewoon bestand; het wordt genegeerd.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use corvantis-cli to convert files from a terminal</source>
        <translation>geen beeldscherm om het venster op te tonen (DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld); gebruik corvantis-cli om bestanden vanuit een terminal te converteren</translation>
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
        <translation>Gebruik: corvantis [BESTAND|MAP]...
Converteert audio- en videobestanden naar MP3-bestanden, in een venster.

Elk BESTAND wordt toegevoegd aan de lijst met te converteren bestanden, en
de ondersteunde bestanden van elke MAP. Als het venster al open is, geeft
een nieuwe start zijn bestanden eraan door: ze komen in de lijst en het
venster komt naar voren.

  -h, --help     deze hulp tonen en afsluiten
      --version  de versie tonen en afsluiten
      --         wat volgt zijn namen, ook als ze met &apos;-&apos; beginnen

Gebruik corvantis-cli om zonder venster vanuit een terminal te converteren.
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
        <translation>variabel, kwaliteit %1</translation>
    </message>
    <message>
        <source>thorough</source>
        <translation>grondig</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>snel</translation>
    </message>
    <message>
        <source>next to each file</source>
        <translation>naast elk bestand</translation>
    </message>
    <message>
        <source>no output folder named</source>
        <translation>geen uitvoermap opgegeven</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>naar %1</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <extracomment>The line under the file list: how many files, the encoding, its speed and where the MP3 files go.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 bestand</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source> · named like %1</source>
        <extracomment>The line under the file list goes on with the name the first file gets.</extracomment>
        <translation> · namen zoals %1</translation>
    </message>
</context>
<context>
    <name>TConvertCommand</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>De conversie is voltooid.</translation>
    </message>
    <message>
        <source>Show Files</source>
        <translation>Bestanden tonen</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Sommige bestanden zijn niet geconverteerd.</translation>
    </message>
    <message>
        <source>Cannot convert the files.</source>
        <translation>De bestanden kunnen niet worden geconverteerd.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A failed file and its reason, as the details of a summary are copied.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Cannot create the output folder.</source>
        <translation>De uitvoermap kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Converted: %1. Failed: %2.</source>
        <translation>Geconverteerd: %1. Mislukt: %2.</translation>
    </message>
    <message>
        <source>Converted: %L1. Skipped: %L2. Failed: %L3.</source>
        <translation>Geconverteerd: %L1. Overgeslagen: %L2. Mislukt: %L3.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>%L1 geconverteerd, %L2 overgeslagen.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>%L1 geconverteerd, %L2 overgeslagen, %L3 mislukt.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button of a message that only tells; its mnemonic differs from &quot;Show &amp;Files&quot; and &quot;Show &amp;Details&quot; beside it.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Show &amp;Files</source>
        <translation>Bestanden &amp;tonen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>The MP3 files are in %1</source>
        <translation>De MP3-bestanden staan in %1</translation>
    </message>
    <message>
        <source>%L1 converted.</source>
        <translation>%L1 geconverteerd.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 failed.</source>
        <translation>%L1 geconverteerd, %L2 mislukt.</translation>
    </message>
</context>
<context>
    <name>TCueTexts</name>
    <message>
        <source>The CUE sheet cannot be read.</source>
        <translation>Het CUE-bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The CUE sheet names no audio track.</source>
        <translation>Het CUE-bestand noemt geen audiotrack.</translation>
    </message>
    <message>
        <source>The CUE sheet cannot be opened: %1.</source>
        <translation>Het CUE-bestand kan niet worden geopend: %1.</translation>
    </message>
</context>
<context>
    <name>TMP3EncodingSettingsForm</name>
    <message>
        <source>Output &amp;Bitrate</source>
        <translation>Uitvoer&amp;bitsnelheid</translation>
    </message>
    <message>
        <source>MP3 Encoding Settings</source>
        <translation>MP3-coderingsinstellingen</translation>
    </message>
    <message>
        <source>%1 (Highest)</source>
        <translation>%1 (hoogste)</translation>
    </message>
    <message>
        <source>%1 (Lowest)</source>
        <translation>%1 (laagste)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>The number of files converted at once when it is one per processor core.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>&amp;Use every core for long files</source>
        <translation>Alle processorkernen gebr&amp;uiken voor lange bestanden</translation>
    </message>
    <message>
        <source>A long file is cut into pieces that are encoded at once and joined into one MP3 file.</source>
        <translation>Een lang bestand wordt in stukken verdeeld die tegelijk worden gecodeerd en tot één MP3-bestand worden samengevoegd.</translation>
    </message>
    <message>
        <source>&amp;Constant bitrate (CBR)</source>
        <translation>&amp;Constante bitsnelheid (CBR)</translation>
    </message>
    <message>
        <source>B&amp;itrate:</source>
        <translation>Bit&amp;snelheid:</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (VBR)</source>
        <translation>&amp;Variabele bitsnelheid (VBR)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Kwaliteit:</translation>
    </message>
    <message>
        <source>Use the advanced &amp;psychoacoustic model (slower)</source>
        <translation>Geavanceerd &amp;psychoakoestisch model gebruiken (langzamer)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>Aantal bestanden &amp;tegelijk:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuleren</translation>
    </message>
    <message>
        <source>Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files</source>
        <translation>Constant 320 kbit/s: de hoogste bitsnelheid van MP3, voor het beste geluid en de grootste bestanden</translation>
    </message>
    <message>
        <source>The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to about %2 kbit/s at quality 9</source>
        <translation>De bitsnelheid volgt de muziek: van gemiddeld ongeveer %1 kbit/s bij kwaliteit 0 tot ongeveer %2 kbit/s bij kwaliteit 9</translation>
    </message>
    <message>
        <source>About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks</source>
        <translation>Gemiddeld ongeveer %1 kbit/s; %2 tot %3 kbit/s, afhankelijk van de muziek</translation>
    </message>
    <message>
        <source>When an MP3 file of that name &amp;exists:</source>
        <translation>Als een MP3-bestand met die naam al b&amp;estaat:</translation>
    </message>
    <message>
        <source>File na&amp;mes:</source>
        <translation>Bestandsna&amp;men:</translation>
    </message>
    <message>
        <source>Skipping converts only what is new when the same folders are converted again.</source>
        <translation>Met overslaan wordt alleen het nieuwe geconverteerd als dezelfde mappen opnieuw worden geconverteerd.</translation>
    </message>
    <message>
        <source>Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (the file&apos;s own name). &quot;/&quot; makes folders, as in {albumartist}/{album}/{track} {title}; a pattern with folders takes the place of the sub-folders kept from a folder.</source>
        <extracomment>The field names in braces stay as they are: the program knows them so.</extracomment>
        <translation>Velden: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (de eigen naam van het bestand). ‘/’ maakt mappen, zoals in {albumartist}/{album}/{track} {title}; een patroon met mappen neemt de plaats in van de submappen die uit een map worden overgenomen.</translation>
    </message>
    <message>
        <source>Number the new file</source>
        <translation>Het nieuwe bestand nummeren</translation>
    </message>
    <message>
        <source>Skip the source</source>
        <translation>De bron overslaan</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Voorbeeld: %1</translation>
    </message>
    <message>
        <source>This pattern cannot be used: %1.</source>
        <translation>Onbruikbaar patroon: %1.</translation>
    </message>
    <message>
        <source>The Examples</source>
        <translation>De Voorbeelden</translation>
    </message>
    <message>
        <source>First Light</source>
        <translation>Eerste Licht</translation>
    </message>
    <message>
        <source>Morning Song</source>
        <translation>Ochtendlied</translation>
    </message>
    <message>
        <source>01 morning song</source>
        <translation>01 ochtendlied</translation>
    </message>
    <message>
        <source>&amp;Auto-select (recommended)</source>
        <translation>&amp;Automatisch kiezen (aanbevolen)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Files converted at once</source>
        <translation>Aantal bestanden tegelijk</translation>
    </message>
    <message>
        <source>&amp;ReplayGain:</source>
        <translation>&amp;ReplayGain:</translation>
    </message>
    <message>
        <source>ReplayGain lets players play every track equally loud. Measured, each MP3 file gets the loudness of its own sound, measured while it is converted, and the files of a folder converted whole also that of the folder as one album; these take the place of the source&apos;s values. The sound of videos is not measured.</source>
        <translation>Met ReplayGain spelen spelers elk nummer even luid af. Gemeten krijgt elk MP3-bestand de luidheid van zijn eigen geluid, gemeten tijdens het converteren, en de bestanden van een map die helemaal wordt geconverteerd ook die van de map als één album; deze waarden vervangen die van de bron. Het geluid van video’s wordt niet gemeten.</translation>
    </message>
    <message>
        <source>Measure while converting</source>
        <translation>Meten tijdens het converteren</translation>
    </message>
    <message>
        <source>Keep the source&apos;s values</source>
        <translation>Waarden van de bron behouden</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>All Supported Formats (%1)</source>
        <translation>Alle ondersteunde formaten (%1)</translation>
    </message>
    <message>
        <source>Add files to convert</source>
        <translation>Voeg bestanden toe om te converteren</translation>
    </message>
    <message>
        <source>You can simply drop files here</source>
        <translation>U kunt bestanden ook gewoon hierheen slepen</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Uitvoermap:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>MP3</source>
        <comment>the end of the convert button&apos;s caption</comment>
        <extracomment>Follows &quot;Convert to &quot; on the convert button.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <source>A&amp;dd Folder...</source>
        <translation>&amp;Map toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Include sub-folders</source>
        <translation>&amp;Inclusief submappen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>In&amp;stellingen...</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ove&amp;r</translation>
    </message>
    <message>
        <source>Output &amp;folder</source>
        <translation>&amp;Uitvoermap</translation>
    </message>
    <message>
        <source>Sa&amp;me</source>
        <translation>&amp;Bronmap</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>&amp;Andere:</translation>
    </message>
    <message>
        <source>&amp;Convert to </source>
        <extracomment>The convert button&apos;s caption, which &quot;MP3&quot; follows.</extracomment>
        <translation>&amp;Converteren naar </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Afspelen</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Bijbehorende map openen</translation>
    </message>
    <message>
        <source>Fi&amp;les to convert:</source>
        <translation>Te converteren bestan&amp;den:</translation>
    </message>
    <message>
        <source>What Convert will do</source>
        <translation>Wat Converteren zal doen</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Uitvoermap kiezen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Te converteren bestanden</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%s (%d of %d):</source>
        <translation>%s (%d van %d):</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Totale voortgang:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Bezig met converteren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the bar of a file in hand: its name and how far it has got.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Totale voortgang</translation>
    </message>
    <message>
        <source>Stops the conversion</source>
        <translation>Stopt de conversie</translation>
    </message>
    <message>
        <source>Overall progress, %1</source>
        <translation>Totale voortgang, %1</translation>
    </message>
</context>
<context>
    <name>TSummaryBox</name>
    <message>
        <source>Show &amp;Details</source>
        <extracomment>Opens the table of failed files inside the message. Its mnemonic (Alt+D in English) must differ from the other buttons&apos; of the box.</extracomment>
        <translation>&amp;Details tonen</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>Niet geconverteerde bestanden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <extracomment>Copies the table of failed files; its mnemonic differs from the box&apos;s other buttons&apos;.</extracomment>
        <translation>&amp;Kopiëren</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Nog ongeveer %n minuut</numerusform>
            <numerusform>Nog ongeveer %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>About an hour left</source>
        <translation>Nog ongeveer een uur</translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Nog ongeveer %n uur</numerusform>
            <numerusform>Nog ongeveer %n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About 1 hour and %n minutes left</source>
        <translation>
            <numerusform>Nog ongeveer 1 uur en %n minuut</numerusform>
            <numerusform>Nog ongeveer 1 uur en %n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 hours and %n minutes left</source>
        <translation>
            <numerusform>Nog ongeveer %1 uur en %n minuut</numerusform>
            <numerusform>Nog ongeveer %1 uur en %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>A countdown of the time left: minutes and seconds, &quot;0:45&quot;.</extracomment>
        <translation>Nog %1:%2</translation>
    </message>
</context>
</TS>
