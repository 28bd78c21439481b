<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutBox</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>ArtWork</name>
    <message>
        <source>Audio and video to MP3</source>
        <translation>Audio i wideo do MP3</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>no SoundFont for MIDI files could be loaded</source>
        <translation>nie udało się wczytać żadnego pliku SoundFont dla plików MIDI</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it would play for more than six hours</source>
        <translation>jego odtwarzanie trwałoby ponad sześć godzin</translation>
    </message>
    <message>
        <source>no decoder for its kind of sound</source>
        <translation>brak dekodera dla tego rodzaju dźwięku</translation>
    </message>
    <message>
        <source>the file cannot be positioned</source>
        <translation>nie można przejść do wskazanego miejsca w pliku</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The file could not be converted.</source>
        <translation>Nie udało się przekonwertować pliku.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the conversion.</source>
        <translation>Nieoczekiwany błąd przerwał konwersję.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>opcja %1 wymaga wartości</translation>
    </message>
    <message>
        <source>choose only one of --auto, --cbr and --vbr</source>
        <translation>można podać tylko jedną z opcji --auto, --cbr i --vbr</translation>
    </message>
    <message>
        <source>--cbr takes one of the MP3 bitrates %1 (kbit/s), not &quot;%2&quot;</source>
        <translation>--cbr przyjmuje jedną z przepływności MP3 %1 (kbit/s), a nie „%2”</translation>
    </message>
    <message>
        <extracomment>The first argument is the option as given, the second the options it could stand for.</extracomment>
        <source>option %1 is ambiguous: it could be %2</source>
        <translation>opcja %1 jest niejednoznaczna: może to być %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>opcja %1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>--vbr takes a quality from 0 (best) to 9, not &quot;%1&quot;</source>
        <translation>--vbr przyjmuje jakość od 0 (najlepsza) do 9, a nie „%1”</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs przyjmuje liczbę od 1 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>nazwa katalogu wyjściowego nie może być pusta</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>nie podano plików ani katalogów</translation>
    </message>
    <message>
        <source>Try &apos;corvantis-cli --help&apos; for more information.</source>
        <translation>Polecenie „corvantis-cli --help” wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>--existing takes &quot;number&quot; or &quot;skip&quot;, not &quot;%1&quot;</source>
        <translation>--existing przyjmuje „number” lub „skip”, a nie „%1”</translation>
    </message>
    <message>
        <source>--name takes a pattern such as &quot;{artist}/{album}/{track} {title}&quot;; &quot;%1&quot; is not one: %2</source>
        <extracomment>The first argument is the pattern given, the second what is wrong with it.</extracomment>
        <translation>--name przyjmuje wzorzec, na przykład „{artist}/{album}/{track} {title}”; „%1” nie jest poprawnym wzorcem: %2</translation>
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
        <translation>Użycie: corvantis-cli [opcje] PLIK|KATALOG...

Konwertuje pliki audio i wideo na pliki MP3. Katalog oznacza obsługiwane
pliki leżące bezpośrednio w nim (bez plików ukrytych), a z opcją -r także
pliki z jego podkatalogów. Każdy plik MP3 trafia obok swojego pliku
źródłowego albo do katalogu podanego w -o, do tego samego podkatalogu,
w którym jego źródło leżało w podanym katalogu.
Istniejący plik nigdy nie zostaje nadpisany: nowy plik otrzymuje numer,
jak w „song (2).mp3”, a z opcją --existing skip jego źródło zostaje
pominięte.

Obsługiwane pliki: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4 .m4v
  .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta .mka
  .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, moduły trackerów .mod .xm
  .it .s3m oraz dźwięk z plików wideo .avi .mkv .mov .webm .mpg .mpeg .flv
  .rm .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; arkusze CUE .cue

Opcje (opcje kodowania dotyczą tylko tego uruchomienia; bez nich obowiązują
ustawienia zapisane w oknie programu Corvantis):
  -o, --output KATALOG  zapisuje pliki MP3 w KATALOGU (tworzy go, jeśli
                        nie istnieje)
  -r, --recursive       uwzględnia także pliki z podkatalogów, zachowując
                        strukturę katalogów w KATALOGU (ukryte katalogi
                        i dowiązania do katalogów są pomijane)
  -j, --jobs N          konwertuje N plików naraz (od 1 do 32; domyślnie:
                        zapisane ustawienie, a bez niego jeden plik na
                        każdy rdzeń procesora)
  --split               używa wszystkich rdzeni dla długich plików: gdy
                        zostało mniej plików niż zadań, długi plik jest
                        kodowany w częściach naraz i łączony w jeden plik
                        MP3 (domyślnie, chyba że zapisane ustawienie mówi
                        inaczej)
  --no-split            koduje każdy plik jednym procesem kodera
  --existing number|skip
                        gdy plik MP3 o nazwie źródła już istnieje: nadaje
                        nowemu plikowi numer (domyślnie, chyba że zapisane
                        ustawienie mówi inaczej) albo pomija źródło, tak by
                        ponowne uruchomienie dla kolekcji konwertowało
                        tylko nowe pliki
  --name WZORZEC        nadaje plikom MP3 nazwy według znaczników: pola
                        {artist} {albumartist} {album} {title} {track}
                        {track:N} {disc} {year} {genre} {name} (nazwa
                        źródła), katalogi rozdziela „/”, np.
                        „{albumartist}/{album}/{track} {title}”; znaki,
                        których nie przyjmuje FAT, NTFS lub Windows,
                        zamieniają się w „_”. Wzorzec zawierający „/”
                        zastępuje podkatalogi zachowywane przez -r.
                        Domyślnie: zapisane ustawienie, a bez niego
                        „{name}” (własna nazwa źródła)
  --auto                stała przepływność 320 kbit/s
  --cbr KBPS            stała przepływność KBPS kbit/s, jedna
                        z przepływności MP3: 8, 16, 24, 32, 40, 48, 56, 64,
                        80, 96, 112, 128, 144, 160, 192, 224, 256 i 320
  --vbr JAKOŚĆ          zmienna przepływność o podanej JAKOŚCI, od 0
                        (najlepsza) do 9 (najmniejsze pliki)
  --fast                pomija najwolniejsze, najdokładniejsze algorytmy
                        kodera
  --replaygain measure|keep|none
                        ReplayGain w plikach MP3: mierzy głośność każdego
                        pliku, a plików jednego katalogu razem, gdy wszystkie
                        są konwertowane, w trakcie konwersji (domyślnie, o ile
                        zapisane ustawienie nie mówi inaczej), zachowuje
                        wartości źródła albo nie zapisuje żadnych
  --show-tags           niczego nie konwertuje; wypisuje typ każdego pliku
                        i znaczniki, które konwersja przeniosłaby do jego
                        pliku MP3
  --porcelain           dla skryptów: jeden nieprzetłumaczony wiersz na
                        plik, pola rozdzielone tabulatorami: „converted
                        ŹRÓDŁO MP3”, „skipped ŹRÓDŁO MP3” lub „failed
                        ŹRÓDŁO RODZAJ PRZYCZYNA” (RODZAJ to słowo, np.
                        notaudio lub cutshort, PRZYCZYNA to zdanie po
                        angielsku); bez postępu i bez podsumowania
  -h, --help            wyświetla tę pomoc i kończy działanie
  --version             wyświetla wersję i kończy działanie
  --                    każdy następny argument jest plikiem lub katalogiem
Krótkie opcje można łączyć (-rj4), a długie skracać do dowolnego
początku, który pasuje tylko do nich (--jo 2).

W terminalu postęp pokazują wiersz dla każdego konwertowanego pliku i jeden
dla całej partii (z pozostałym czasem); w innym przypadku, a także
w terminalu, który nie może przesuwać kursora (TERM nieustawione lub dumb),
dla każdego ukończonego pliku wypisywany jest jeden wiersz, w kolejności
ukończenia.
Ctrl+C bezpiecznie przerywa konwersję.

Kod wyjścia: 0 wszystkie pliki zostały przekonwertowane lub pominięte,
1 konwersja części lub wszystkich plików nie powiodła się (albo nie było
czego konwertować), 2 błędne użycie, 130 anulowano.
</translation>
    </message>
    <message>
        <source>the saved file-name pattern is not valid; the files keep their names</source>
        <translation>zapisany wzorzec nazw plików jest niepoprawny; pliki zachowają swoje nazwy</translation>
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
Arkusze CUE: plik .cue oznacza ścieżki obrazu albumu, który wskazuje;
każda ścieżka staje się jednym plikiem MP3, wyciętym tam, gdzie mówi
arkusz, z jego znacznikami i nazwą „{track} {title}”, o ile --name nie
mówi inaczej; sam obraz nie jest wtedy konwertowany. Plik FLAC zawierający
arkusz również oznacza swoje ścieżki.
</translation>
    </message>
    <message>
        <source>--replaygain takes &quot;measure&quot;, &quot;keep&quot; or &quot;none&quot;, not &quot;%1&quot;</source>
        <translation>--replaygain przyjmuje „measure”, „keep” lub „none”, a nie „%1”</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1: no supported files in this folder</source>
        <translation>%1: brak obsługiwanych plików w tym katalogu</translation>
    </message>
    <message>
        <source>%1: passed over, not a supported file type</source>
        <translation>%1: zignorowano, nieobsługiwany typ pliku</translation>
    </message>
    <message>
        <source>%1: passed over, it is the output folder or lies in it</source>
        <translation>%1: zignorowano, to katalog wyjściowy lub jego zawartość</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 plik</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>overall %1%</source>
        <translation>ogółem %1%</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>przekonwertowano: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>niepowodzenie: %1: %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 converted.</source>
        <translation>Anulowano. Przekonwertowane: %1 (łącznie %2).</translation>
    </message>
    <message>
        <source>All %1 converted.</source>
        <translation>Przekonwertowano wszystko: %1.</translation>
    </message>
    <message>
        <source>%1 of %2 converted, %3 failed.</source>
        <translation>Przekonwertowane: %1 (łącznie %2), nieudane: %3.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>brak plików do konwersji</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>nie można utworzyć katalogu wyjściowego %1: %2</translation>
    </message>
    <message>
        <source>skipped: %1: %2 exists</source>
        <translation>pominięto: %1: %2 już istnieje</translation>
    </message>
    <message>
        <source>Cancelled: %L1 converted, %L2 skipped.</source>
        <translation>Anulowano. Przekonwertowane: %L1, pominięte: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Przekonwertowane: %L1, pominięte: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Przekonwertowane: %L1, pominięte: %L2, nieudane: %L3.</translation>
    </message>
</context>
<context>
    <name>CliTags</name>
    <message>
        <source>other</source>
        <translation>inny</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Wykonawca</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Rok: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Track: %1/%2</source>
        <translation>Ścieżka: %1/%2</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Ścieżka: %1</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Kompozytor</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>video: ffmpeg carries over the tags it knows</source>
        <translation>wideo: ffmpeg przeniesie znaczniki, które zna</translation>
    </message>
    <message>
        <source>cannot be read as audio</source>
        <translation>nie można odczytać jako dźwięku</translation>
    </message>
    <message>
        <source>no tags to carry over</source>
        <translation>brak znaczników do przeniesienia</translation>
    </message>
    <message>
        <source>no supported files given</source>
        <translation>nie podano obsługiwanych plików</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Wykonawca albumu</translation>
    </message>
    <message>
        <source>Disc: %1/%2</source>
        <translation>Płyta: %1/%2</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <translation>Płyta: %1</translation>
    </message>
    <message>
        <source>Picture: %1, %2, %3%4 bytes</source>
        <extracomment>The picture&apos;s type, its MIME type, &quot;width x height, &quot; (or nothing), its size.</extracomment>
        <translation>Obraz: %1, %2, %3%4 B</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 kanał</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
    <message>
        <source>type: %1, %2 Hz, %3</source>
        <extracomment>The type of file, its sample rate, its number of channels (&quot;2 channels&quot;).</extracomment>
        <translation>typ: %1, %2 Hz, %3</translation>
    </message>
</context>
<context>
    <name>DestinationNames</name>
    <message>
        <source>the pattern is empty</source>
        <translation>wzorzec jest pusty</translation>
    </message>
    <message>
        <source>the pattern must not begin with &quot;/&quot;</source>
        <translation>wzorzec nie może zaczynać się od „/”</translation>
    </message>
    <message>
        <source>the pattern must end in a file name, not in &quot;/&quot;</source>
        <translation>na końcu wzorca musi być nazwa pliku, a nie „/”</translation>
    </message>
    <message>
        <source>a folder of the pattern is empty or only dots</source>
        <translation>katalog we wzorcu jest pusty lub ma same kropki</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read at %2: %1.</source>
        <translation>Nie można odczytać pliku w miejscu %2: %1.</translation>
    </message>
    <message>
        <source>It is not an audio file, or not the kind of file its name says.</source>
        <translation>To nie jest plik dźwiękowy albo jego rodzaj nie zgadza się z nazwą.</translation>
    </message>
    <message>
        <source>It is a folder, a pipe or a device, not a file.</source>
        <translation>To jest katalog, potok lub urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>Nie można zdekodować pliku: %1.</translation>
    </message>
    <message>
        <source>The file is damaged at %1.</source>
        <translation>Plik jest uszkodzony w miejscu %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1.</source>
        <translation>Plik jest niekompletny: kończy się w miejscu %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1 of %2.</source>
        <translation>Plik jest niekompletny: kończy się w miejscu %1 z %2.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n channels; at most eight can be mixed down to stereo.</source>
        <translation>
            <numerusform>Plik ma %n kanał; do stereo można zmiksować najwyżej osiem.</numerusform>
            <numerusform>Plik ma %n kanały; do stereo można zmiksować najwyżej osiem.</numerusform>
            <numerusform>Plik ma %n kanałów; do stereo można zmiksować najwyżej osiem.</numerusform>
        </translation>
    </message>
    <message>
        <source>The program %1 was not found; install it, or put it next to Corvantis.</source>
        <translation>Nie znaleziono programu %1; zainstaluj go lub umieść obok programu Corvantis.</translation>
    </message>
    <message>
        <source>The output folder cannot be written: %1.</source>
        <translation>Nie można zapisywać w katalogu wyjściowym: %1.</translation>
    </message>
    <message>
        <source>%1 stopped before the end.</source>
        <translation>Program %1 zakończył działanie przed końcem.</translation>
    </message>
    <message>
        <source>%2 stopped: %1.</source>
        <translation>Program %2 przerwał działanie: %1.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>The tags of the MP3 file could not be completed.</source>
        <translation>Nie udało się uzupełnić znaczników pliku MP3.</translation>
    </message>
    <message>
        <source>The MP3 file was not written whole.</source>
        <translation>Plik MP3 nie został zapisany w całości.</translation>
    </message>
    <message>
        <source>The output folder no longer exists.</source>
        <translation>Katalog wyjściowy już nie istnieje.</translation>
    </message>
    <message>
        <source>It has a sample rate of %1 Hz, which is not audio.</source>
        <translation>Plik ma częstotliwość próbkowania %1 Hz, a to nie jest dźwięk.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>Plik nie zawiera dźwięku.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>Nie można odczytać katalogu: %1.</translation>
    </message>
    <message>
        <source>The image “%1” that the CUE sheet names is missing.</source>
        <translation>Brak obrazu „%1”, który wskazuje arkusz CUE.</translation>
    </message>
</context>
<context>
    <name>PictureType</name>
    <message>
        <source>Other</source>
        <translation>Inny</translation>
    </message>
    <message>
        <source>File icon</source>
        <translation>Ikona pliku</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>Inna ikona pliku</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>Przednia okładka</translation>
    </message>
    <message>
        <source>Back cover</source>
        <translation>Tylna okładka</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>Strona książeczki</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Nośnik</translation>
    </message>
    <message>
        <source>Lead artist</source>
        <translation>Główny wykonawca</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Wykonawca</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Dyrygent</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Zespół</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Kompozytor</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Autor tekstu</translation>
    </message>
    <message>
        <source>Recording location</source>
        <translation>Miejsce nagrania</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>Podczas nagrania</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>Podczas występu</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>Jaskrawo ubarwiona ryba</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Ilustracja</translation>
    </message>
    <message>
        <source>Band logotype</source>
        <translation>Logo zespołu</translation>
    </message>
    <message>
        <source>Publisher logotype</source>
        <translation>Logo wydawcy</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the settings file %1 is not a regular file; it is ignored.</source>
        <translation>plik ustawień %1 nie jest zwykłym plikiem; zostaje pominięty.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use corvantis-cli to convert files from a terminal</source>
        <translation>brak ekranu, na którym można wyświetlić okno (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY); do konwersji plików z terminala służy corvantis-cli</translation>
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
        <translation>Użycie: corvantis [PLIK|KATALOG]...
Konwertuje pliki audio i wideo na pliki MP3, w oknie.

Każdy PLIK zostaje dodany do listy plików do konwersji, a z każdego
KATALOGU obsługiwane pliki. Gdy okno jest już otwarte, kolejne uruchomienie
przekazuje mu swoje pliki: trafiają na jego listę, a okno wysuwa się
na wierzch.

  -h, --help     wyświetla tę pomoc i kończy działanie
      --version  wyświetla wersję i kończy działanie
      --         dalsze argumenty są nazwami, także gdy zaczynają się od &apos;-&apos;

Do konwersji z terminala, bez okna, służy corvantis-cli.
</translation>
    </message>
</context>
<context>
    <name>TConversionSummary</name>
    <message>
        <source>%1 kbit/s constant</source>
        <translation>%1 kbit/s, stała</translation>
    </message>
    <message>
        <source>variable, quality %1</source>
        <translation>zmienna, jakość %1</translation>
    </message>
    <message>
        <source>thorough</source>
        <translation>dokładnie</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>szybko</translation>
    </message>
    <message>
        <source>next to each file</source>
        <translation>obok każdego pliku</translation>
    </message>
    <message>
        <source>no output folder named</source>
        <translation>nie podano katalogu wyjściowego</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>do %1</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <extracomment>The line under the file list: how many files, the encoding, its speed and where the MP3 files go.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>Plików: 1</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source> · named like %1</source>
        <extracomment>The line under the file list goes on with the name the first file gets.</extracomment>
        <translation> · nazwy jak %1</translation>
    </message>
</context>
<context>
    <name>TConvertCommand</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>Konwersja zakończyła się pomyślnie.</translation>
    </message>
    <message>
        <source>Show Files</source>
        <translation>Pokaż pliki</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Niektórych plików nie przekonwertowano.</translation>
    </message>
    <message>
        <source>Cannot convert the files.</source>
        <translation>Nie można przekonwertować plików.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A failed file and its reason, as the details of a summary are copied.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Cannot create the output folder.</source>
        <translation>Nie można utworzyć katalogu wyjściowego.</translation>
    </message>
    <message>
        <source>Converted: %1. Failed: %2.</source>
        <translation>Przekonwertowane: %1. Nieudane: %2.</translation>
    </message>
    <message>
        <source>Converted: %L1. Skipped: %L2. Failed: %L3.</source>
        <translation>Przekonwertowane: %L1. Pominięte: %L2. Nieudane: %L3.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Przekonwertowane: %L1, pominięte: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Przekonwertowane: %L1, pominięte: %L2, nieudane: %L3.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button of a message that only tells; its mnemonic differs from &quot;Show &amp;Files&quot; and &quot;Show &amp;Details&quot; beside it.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Show &amp;Files</source>
        <translation>Pokaż &amp;pliki</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>The MP3 files are in %1</source>
        <translation>Pliki MP3 znajdują się w %1</translation>
    </message>
    <message>
        <source>%L1 converted.</source>
        <translation>Przekonwertowane: %L1.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 failed.</source>
        <translation>Przekonwertowane: %L1, nieudane: %L2.</translation>
    </message>
</context>
<context>
    <name>TCueTexts</name>
    <message>
        <source>The CUE sheet cannot be read.</source>
        <translation>Nie można odczytać pliku CUE.</translation>
    </message>
    <message>
        <source>The CUE sheet names no audio track.</source>
        <translation>Plik CUE nie wskazuje żadnej ścieżki dźwiękowej.</translation>
    </message>
    <message>
        <source>The CUE sheet cannot be opened: %1.</source>
        <translation>Nie można otworzyć arkusza CUE: %1.</translation>
    </message>
</context>
<context>
    <name>TMP3EncodingSettingsForm</name>
    <message>
        <source>Output &amp;Bitrate</source>
        <translation>&amp;Przepływność wyjściowa</translation>
    </message>
    <message>
        <source>MP3 Encoding Settings</source>
        <translation>Ustawienia kodowania MP3</translation>
    </message>
    <message>
        <source>%1 (Highest)</source>
        <translation>%1 (najwyższa)</translation>
    </message>
    <message>
        <source>%1 (Lowest)</source>
        <translation>%1 (najniższa)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>The number of files converted at once when it is one per processor core.</extracomment>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>&amp;Use every core for long files</source>
        <translation>&amp;Używaj wszystkich rdzeni dla długich plików</translation>
    </message>
    <message>
        <source>A long file is cut into pieces that are encoded at once and joined into one MP3 file.</source>
        <translation>Długi plik jest dzielony na części, które są kodowane jednocześnie i łączone w jeden plik MP3.</translation>
    </message>
    <message>
        <source>&amp;Constant bitrate (CBR)</source>
        <translation>&amp;Stała przepływność (CBR)</translation>
    </message>
    <message>
        <source>B&amp;itrate:</source>
        <translation>P&amp;rzepływność:</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (VBR)</source>
        <translation>&amp;Zmienna przepływność (VBR)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Jakość:</translation>
    </message>
    <message>
        <source>Use the advanced &amp;psychoacoustic model (slower)</source>
        <translation>Użyj zaawansowanego &amp;modelu psychoakustycznego (wolniej)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>Liczba plików &amp;naraz:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Anu&amp;luj</translation>
    </message>
    <message>
        <source>Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files</source>
        <translation>Stała przepływność 320 kbit/s: najwyższa w MP3, najlepszy dźwięk i największe pliki</translation>
    </message>
    <message>
        <source>The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to about %2 kbit/s at quality 9</source>
        <translation>Przepływność zmienia się wraz z muzyką: średnio od około %1 kbit/s przy jakości 0 do około %2 kbit/s przy jakości 9</translation>
    </message>
    <message>
        <source>About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks</source>
        <translation>Średnio około %1 kbit/s; od %2 do %3 kbit/s, zależnie od muzyki</translation>
    </message>
    <message>
        <source>When an MP3 file of that name &amp;exists:</source>
        <translation>Gdy plik MP3 o tej nazwie &amp;istnieje:</translation>
    </message>
    <message>
        <source>File na&amp;mes:</source>
        <translation>Nazwy pli&amp;ków:</translation>
    </message>
    <message>
        <source>Skipping converts only what is new when the same folders are converted again.</source>
        <translation>Dzięki pomijaniu ponowna konwersja tych samych katalogów obejmuje tylko nowe pliki.</translation>
    </message>
    <message>
        <source>Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (the file&apos;s own name). &quot;/&quot; makes folders, as in {albumartist}/{album}/{track} {title}; a pattern with folders takes the place of the sub-folders kept from a folder.</source>
        <extracomment>The field names in braces stay as they are: the program knows them so.</extracomment>
        <translation>Pola: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (własna nazwa pliku). „/” tworzy katalogi, jak w {albumartist}/{album}/{track} {title}; wzorzec z katalogami zastępuje podkatalogi zachowane z dodanego katalogu.</translation>
    </message>
    <message>
        <source>Number the new file</source>
        <translation>Ponumeruj nowy plik</translation>
    </message>
    <message>
        <source>Skip the source</source>
        <translation>Pomiń plik źródłowy</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Przykład: %1</translation>
    </message>
    <message>
        <source>This pattern cannot be used: %1.</source>
        <translation>Niepoprawny wzorzec: %1.</translation>
    </message>
    <message>
        <source>The Examples</source>
        <translation>Przykłady</translation>
    </message>
    <message>
        <source>First Light</source>
        <translation>Pierwsze światło</translation>
    </message>
    <message>
        <source>Morning Song</source>
        <translation>Poranna piosenka</translation>
    </message>
    <message>
        <source>01 morning song</source>
        <translation>01 poranna piosenka</translation>
    </message>
    <message>
        <source>&amp;Auto-select (recommended)</source>
        <translation>&amp;Automatycznie (zalecane)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Files converted at once</source>
        <translation>Liczba plików konwertowanych naraz</translation>
    </message>
    <message>
        <source>&amp;ReplayGain:</source>
        <translation>Replay&amp;Gain:</translation>
    </message>
    <message>
        <source>ReplayGain lets players play every track equally loud. Measured, each MP3 file gets the loudness of its own sound, measured while it is converted, and the files of a folder converted whole also that of the folder as one album; these take the place of the source&apos;s values. The sound of videos is not measured.</source>
        <translation>ReplayGain pozwala odtwarzaczom grać każdą ścieżkę równie głośno. Przy pomiarze każdy plik MP3 dostaje głośność własnego dźwięku, zmierzoną podczas konwersji, a pliki katalogu konwertowanego w całości także głośność całego katalogu jako albumu; te wartości zastępują wartości źródła. Dźwięk filmów nie jest mierzony.</translation>
    </message>
    <message>
        <source>Measure while converting</source>
        <translation>Mierz podczas konwersji</translation>
    </message>
    <message>
        <source>Keep the source&apos;s values</source>
        <translation>Zachowaj wartości źródła</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>All Supported Formats (%1)</source>
        <translation>Wszystkie obsługiwane formaty (%1)</translation>
    </message>
    <message>
        <source>Add files to convert</source>
        <translation>Dodaj pliki do konwersji</translation>
    </message>
    <message>
        <source>You can simply drop files here</source>
        <translation>Możesz po prostu upuścić tutaj pliki</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Katalog wyjściowy:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>MP3</source>
        <comment>the end of the convert button&apos;s caption</comment>
        <extracomment>Follows &quot;Convert to &quot; on the convert button.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj katalog</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>A&amp;dd Folder...</source>
        <translation>Dodaj k&amp;atalog...</translation>
    </message>
    <message>
        <source>&amp;Include sub-folders</source>
        <translation>&amp;Z podkatalogami</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>U&amp;stawienia...</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Output &amp;folder</source>
        <translation>Katalog &amp;wyjściowy</translation>
    </message>
    <message>
        <source>Sa&amp;me</source>
        <translation>Ź&amp;ródłowy</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>&amp;Inny:</translation>
    </message>
    <message>
        <source>&amp;Convert to </source>
        <extracomment>The convert button&apos;s caption, which &quot;MP3&quot; follows.</extracomment>
        <translation>&amp;Konwertuj do </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>Otwórz &amp;katalog zawierający</translation>
    </message>
    <message>
        <source>Fi&amp;les to convert:</source>
        <translation>&amp;Pliki do konwersji:</translation>
    </message>
    <message>
        <source>What Convert will do</source>
        <translation>Co zrobi konwersja</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Wybierz katalog wyjściowy</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Katalog wyjściowy</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Pliki do konwersji</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%s (%d of %d):</source>
        <translation>%s (%d z %d):</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Postęp całkowity:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the bar of a file in hand: its name and how far it has got.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Postęp całkowity</translation>
    </message>
    <message>
        <source>Stops the conversion</source>
        <translation>Przerywa konwersję</translation>
    </message>
    <message>
        <source>Overall progress, %1</source>
        <translation>Postęp całkowity, %1</translation>
    </message>
</context>
<context>
    <name>TSummaryBox</name>
    <message>
        <source>Show &amp;Details</source>
        <extracomment>Opens the table of failed files inside the message. Its mnemonic (Alt+D in English) must differ from the other buttons&apos; of the box.</extracomment>
        <translation>Pokaż &amp;szczegóły</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>Nieprzekonwertowane pliki</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Przyczyna</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <extracomment>Copies the table of failed files; its mnemonic differs from the box&apos;s other buttons&apos;.</extracomment>
        <translation>&amp;Kopiuj</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Pozostało około %n minuty</numerusform>
            <numerusform>Pozostało około %n minut</numerusform>
            <numerusform>Pozostało około %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>About an hour left</source>
        <translation>Pozostało około godziny</translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Pozostało około %n godziny</numerusform>
            <numerusform>Pozostało około %n godzin</numerusform>
            <numerusform>Pozostało około %n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About 1 hour and %n minutes left</source>
        <translation>
            <numerusform>Pozostało około godziny i %n minuty</numerusform>
            <numerusform>Pozostało około godziny i %n minut</numerusform>
            <numerusform>Pozostało około godziny i %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 hours and %n minutes left</source>
        <translation>
            <numerusform>Pozostało około %1 godzin i %n minuty</numerusform>
            <numerusform>Pozostało około %1 godzin i %n minut</numerusform>
            <numerusform>Pozostało około %1 godzin i %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>A countdown of the time left: minutes and seconds, &quot;0:45&quot;.</extracomment>
        <translation>Pozostało %1:%2</translation>
    </message>
</context>
</TS>
