<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>ArtWork</name>
    <message>
        <source>Audio and video to MP3</source>
        <translation>Аудио и видео в MP3</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>no SoundFont for MIDI files could be loaded</source>
        <translation>не удалось загрузить SoundFont для файлов MIDI</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it would play for more than six hours</source>
        <translation>он звучал бы дольше шести часов</translation>
    </message>
    <message>
        <source>no decoder for its kind of sound</source>
        <translation>нет декодера для такого вида звука</translation>
    </message>
    <message>
        <source>the file cannot be positioned</source>
        <translation>в файле невозможно перейти к нужной позиции</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The file could not be converted.</source>
        <translation>Не удалось преобразовать файл.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the conversion.</source>
        <translation>Преобразование прервано непредвиденной ошибкой.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>для параметра %1 требуется значение</translation>
    </message>
    <message>
        <source>choose only one of --auto, --cbr and --vbr</source>
        <translation>укажите только один из параметров --auto, --cbr и --vbr</translation>
    </message>
    <message>
        <source>--cbr takes one of the MP3 bitrates %1 (kbit/s), not &quot;%2&quot;</source>
        <translation>--cbr принимает один из битрейтов MP3 %1 (кбит/с), а не «%2»</translation>
    </message>
    <message>
        <extracomment>The first argument is the option as given, the second the options it could stand for.</extracomment>
        <source>option %1 is ambiguous: it could be %2</source>
        <translation>параметр %1 неоднозначен: это может быть %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>параметр %1 не принимает значения</translation>
    </message>
    <message>
        <source>--vbr takes a quality from 0 (best) to 9, not &quot;%1&quot;</source>
        <translation>--vbr принимает качество от 0 (лучшее) до 9, а не «%1»</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs принимает число от 1 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>имя папки назначения не может быть пустым</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>не указаны файлы или папки</translation>
    </message>
    <message>
        <source>Try &apos;corvantis-cli --help&apos; for more information.</source>
        <translation>Дополнительную информацию выводит команда «corvantis-cli --help».</translation>
    </message>
    <message>
        <source>--existing takes &quot;number&quot; or &quot;skip&quot;, not &quot;%1&quot;</source>
        <translation>--existing принимает «number» или «skip», а не «%1»</translation>
    </message>
    <message>
        <source>--name takes a pattern such as &quot;{artist}/{album}/{track} {title}&quot;; &quot;%1&quot; is not one: %2</source>
        <extracomment>The first argument is the pattern given, the second what is wrong with it.</extracomment>
        <translation>--name принимает шаблон вида «{artist}/{album}/{track} {title}»; «%1» не подходит: %2</translation>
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
        <translation>Использование: corvantis-cli [параметры] ФАЙЛ|ПАПКА...

Преобразует аудио- и видеофайлы в файлы MP3. Папка означает поддерживаемые
файлы, лежащие прямо в ней (кроме скрытых), а с -r ещё и файлы её подпапок.
Каждый файл MP3 создаётся рядом со своим исходным файлом или в папке из -o,
в той же подпапке, в которой исходный файл лежал внутри указанной папки.
Существующий файл никогда не перезаписывается: вместо этого новый файл
получает номер, как в «song (2).mp3», а с --existing skip исходный файл
пропускается.

Поддерживаемые файлы: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4
  .m4v .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta
  .mka .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, трекерные модули .mod
  .xm .it .s3m и звук видеофайлов .avi .mkv .mov .webm .mpg .mpeg .flv .rm
  .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; листы CUE .cue

Параметры (параметры кодирования действуют только на этот запуск; без них
используются настройки, сохранённые в окне Corvantis):
  -o, --output ПАПКА  записать файлы MP3 в ПАПКУ (она создаётся, если её
                      нет)
  -r, --recursive     взять и файлы подпапок, сохранив структуру папок
                      в ПАПКЕ (скрытые папки и ссылки на папки
                      пропускаются)
  -j, --jobs N        преобразовывать N файлов одновременно (от 1 до 32;
                      по умолчанию — сохранённая настройка, а без неё
                      по одному на ядро процессора)
  --split             использовать все ядра для длинных файлов: когда
                      файлов осталось меньше, чем заданий, длинный файл
                      кодируется частями одновременно, и они соединяются
                      в один файл MP3 (по умолчанию, если сохранённая
                      настройка не говорит иного)
  --no-split          кодировать каждый файл одним процессом кодировщика
  --existing number|skip
                      если файл MP3 с именем исходного файла уже есть:
                      пронумеровать новый файл (по умолчанию, если
                      сохранённая настройка не говорит иного) или
                      пропустить исходный файл, чтобы повторный запуск
                      по фонотеке преобразовывал только новое
  --name ШАБЛОН       называть файлы MP3 по тегам: поля {artist}
                      {albumartist} {album} {title} {track} {track:N}
                      {disc} {year} {genre} {name} (имя исходного файла),
                      папки через «/», например
                      «{albumartist}/{album}/{track} {title}»; символы,
                      которые не допускают FAT, NTFS или Windows,
                      заменяются на «_». Шаблон с «/» заменяет подпапки,
                      которые сохраняет -r. По умолчанию — сохранённая
                      настройка, а без неё «{name}» (собственное имя
                      исходного файла)
  --auto              постоянный битрейт 320 кбит/с
  --cbr KBPS          постоянный битрейт KBPS кбит/с, один из битрейтов
                      MP3: 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128,
                      144, 160, 192, 224, 256 и 320
  --vbr КАЧЕСТВО      переменный битрейт с заданным КАЧЕСТВОМ, от 0
                      (лучшее) до 9 (самые маленькие файлы)
  --fast              не использовать самые медленные и тщательные
                      алгоритмы кодировщика
  --replaygain measure|keep|none
                      ReplayGain в файлах MP3: измерять громкость каждого
                      файла, а файлов одной папки вместе, когда преобразуются
                      все, во время преобразования (по умолчанию, если
                      сохранённая настройка не говорит иное), сохранять
                      значения источника или не записывать ничего
  --show-tags         ничего не преобразовывать; вывести тип каждого файла
                      и теги, которые преобразование перенесло бы в его
                      файл MP3
  --porcelain         для сценариев: одна непереведённая строка на файл,
                      поля разделены табуляцией: «converted ИСТОЧНИК MP3»,
                      «skipped ИСТОЧНИК MP3» или «failed ИСТОЧНИК ВИД
                      ПРИЧИНА» (ВИД — слово вроде notaudio или cutshort,
                      ПРИЧИНА — фраза на английском); без хода
                      выполнения и без итогов
  -h, --help          показать эту справку и выйти
  --version           показать версию и выйти
  --                  все следующие аргументы — файлы или папки
Короткие параметры можно объединять (-rj4), а длинные — сокращать до любого
начала, с которого начинаются только они (--jo 2).

В терминале ход выполнения показывают строка для каждого обрабатываемого
файла и строка для всего пакета (с оставшимся временем); иначе, а также
в терминале, который не умеет перемещать курсор (TERM не задана или dumb),
для каждого готового файла выводится одна строка, в порядке готовности.
Ctrl+C аккуратно прерывает преобразование.

Код возврата: 0 все файлы преобразованы или пропущены, 1 некоторые или все
файлы преобразовать не удалось (или преобразовывать было нечего),
2 неверное использование, 130 отменено.
</translation>
    </message>
    <message>
        <source>the saved file-name pattern is not valid; the files keep their names</source>
        <translation>сохранённый шаблон имён файлов недопустим; файлы сохранят свои имена</translation>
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
Листы CUE: файл .cue означает дорожки образа альбома, который он
указывает; каждая дорожка становится одним файлом MP3, вырезанным там,
где указывает лист, с метками из листа и именем «{track} {title}», если
--name не задаёт иное; сам образ тогда не преобразуется. Файл FLAC,
содержащий лист, тоже означает свои дорожки.
</translation>
    </message>
    <message>
        <source>--replaygain takes &quot;measure&quot;, &quot;keep&quot; or &quot;none&quot;, not &quot;%1&quot;</source>
        <translation>--replaygain принимает «measure», «keep» или «none», а не «%1»</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1: no supported files in this folder</source>
        <translation>%1: в этой папке нет поддерживаемых файлов</translation>
    </message>
    <message>
        <source>%1: passed over, not a supported file type</source>
        <translation>%1: не учитывается, тип файла не поддерживается</translation>
    </message>
    <message>
        <source>%1: passed over, it is the output folder or lies in it</source>
        <translation>%1: не учитывается, это папка назначения или её содержимое</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 файл</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>overall %1%</source>
        <translation>всего %1%</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>преобразовано: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>ошибка: %1: %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 converted.</source>
        <translation>Отменено. Преобразовано: %1 (всего %2).</translation>
    </message>
    <message>
        <source>All %1 converted.</source>
        <translation>Преобразовано всё: %1.</translation>
    </message>
    <message>
        <source>%1 of %2 converted, %3 failed.</source>
        <translation>Преобразовано: %1 (всего %2), ошибок: %3.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>нечего преобразовывать</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>не удаётся создать папку назначения %1: %2</translation>
    </message>
    <message>
        <source>skipped: %1: %2 exists</source>
        <translation>пропущено: %1: %2 уже существует</translation>
    </message>
    <message>
        <source>Cancelled: %L1 converted, %L2 skipped.</source>
        <translation>Отменено. Преобразовано: %L1, пропущено: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Преобразовано: %L1, пропущено: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Преобразовано: %L1, пропущено: %L2, ошибок: %L3.</translation>
    </message>
</context>
<context>
    <name>CliTags</name>
    <message>
        <source>other</source>
        <translation>другой</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Год: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Track: %1/%2</source>
        <translation>Дорожка: %1/%2</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Дорожка: %1</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Композитор</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>video: ffmpeg carries over the tags it knows</source>
        <translation>видео: ffmpeg перенесёт известные ему теги</translation>
    </message>
    <message>
        <source>cannot be read as audio</source>
        <translation>не читается как аудио</translation>
    </message>
    <message>
        <source>no tags to carry over</source>
        <translation>нет тегов для переноса</translation>
    </message>
    <message>
        <source>no supported files given</source>
        <translation>не указаны поддерживаемые файлы</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Исполнитель альбома</translation>
    </message>
    <message>
        <source>Disc: %1/%2</source>
        <translation>Диск: %1/%2</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <translation>Диск: %1</translation>
    </message>
    <message>
        <source>Picture: %1, %2, %3%4 bytes</source>
        <extracomment>The picture&apos;s type, its MIME type, &quot;width x height, &quot; (or nothing), its size.</extracomment>
        <translation>Изображение: %1, %2, %3%4 Б</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 канал</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>type: %1, %2 Hz, %3</source>
        <extracomment>The type of file, its sample rate, its number of channels (&quot;2 channels&quot;).</extracomment>
        <translation>тип: %1, %2 Гц, %3</translation>
    </message>
</context>
<context>
    <name>DestinationNames</name>
    <message>
        <source>the pattern is empty</source>
        <translation>шаблон пуст</translation>
    </message>
    <message>
        <source>the pattern must not begin with &quot;/&quot;</source>
        <translation>шаблон не может начинаться с «/»</translation>
    </message>
    <message>
        <source>the pattern must end in a file name, not in &quot;/&quot;</source>
        <translation>в конце шаблона должно быть имя файла, а не «/»</translation>
    </message>
    <message>
        <source>a folder of the pattern is empty or only dots</source>
        <translation>папка в шаблоне пуста или состоит из одних точек</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Не удаётся прочитать файл: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read at %2: %1.</source>
        <translation>Не удаётся прочитать файл на отметке %2: %1.</translation>
    </message>
    <message>
        <source>It is not an audio file, or not the kind of file its name says.</source>
        <translation>Это не аудиофайл, или его тип не совпадает с именем.</translation>
    </message>
    <message>
        <source>It is a folder, a pipe or a device, not a file.</source>
        <translation>Это папка, канал или устройство, а не файл.</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>Не удаётся декодировать файл: %1.</translation>
    </message>
    <message>
        <source>The file is damaged at %1.</source>
        <translation>Файл повреждён на отметке %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1.</source>
        <translation>Файл обрезан: он заканчивается на отметке %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1 of %2.</source>
        <translation>Файл обрезан: он заканчивается на отметке %1 из %2.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n channels; at most eight can be mixed down to stereo.</source>
        <translation>
            <numerusform>В файле %n канал; свести в стерео можно не больше восьми.</numerusform>
            <numerusform>В файле %n канала; свести в стерео можно не больше восьми.</numerusform>
            <numerusform>В файле %n каналов; свести в стерео можно не больше восьми.</numerusform>
        </translation>
    </message>
    <message>
        <source>The program %1 was not found; install it, or put it next to Corvantis.</source>
        <translation>Программа %1 не найдена; установите её или поместите рядом с Corvantis.</translation>
    </message>
    <message>
        <source>The output folder cannot be written: %1.</source>
        <translation>Не удаётся записать в папку назначения: %1.</translation>
    </message>
    <message>
        <source>%1 stopped before the end.</source>
        <translation>Программа %1 остановилась, не дойдя до конца.</translation>
    </message>
    <message>
        <source>%2 stopped: %1.</source>
        <translation>Программа %2 остановилась: %1.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>The tags of the MP3 file could not be completed.</source>
        <translation>Не удалось дополнить теги файла MP3.</translation>
    </message>
    <message>
        <source>The MP3 file was not written whole.</source>
        <translation>Файл MP3 записан не полностью.</translation>
    </message>
    <message>
        <source>The output folder no longer exists.</source>
        <translation>Папка назначения больше не существует.</translation>
    </message>
    <message>
        <source>It has a sample rate of %1 Hz, which is not audio.</source>
        <translation>Частота дискретизации файла — %1 Гц, это не звук.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>В файле нет звука.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>Не удаётся прочитать папку: %1.</translation>
    </message>
    <message>
        <source>The image “%1” that the CUE sheet names is missing.</source>
        <translation>Образ «%1», указанный в листе CUE, не найден.</translation>
    </message>
</context>
<context>
    <name>PictureType</name>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>File icon</source>
        <translation>Значок файла</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>Другой значок файла</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>Back cover</source>
        <translation>Задняя сторона обложки</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>Страница буклета</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Носитель</translation>
    </message>
    <message>
        <source>Lead artist</source>
        <translation>Ведущий исполнитель</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Дирижёр</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Композитор</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Автор текста</translation>
    </message>
    <message>
        <source>Recording location</source>
        <translation>Место записи</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>Во время записи</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>Во время выступления</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>Яркая цветная рыба</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Иллюстрация</translation>
    </message>
    <message>
        <source>Band logotype</source>
        <translation>Логотип группы</translation>
    </message>
    <message>
        <source>Publisher logotype</source>
        <translation>Логотип издателя</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the settings file %1 is not a regular file; it is ignored.</source>
        <translation>файл настроек %1 не является обычным файлом и игнорируется.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use corvantis-cli to convert files from a terminal</source>
        <translation>нет дисплея, на котором можно показать окно (не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY); для преобразования файлов из терминала используйте corvantis-cli</translation>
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
        <translation>Использование: corvantis [ФАЙЛ|ПАПКА]...
Преобразует аудио- и видеофайлы в файлы MP3, в окне.

Каждый ФАЙЛ добавляется в список файлов для преобразования, а из каждой
ПАПКИ — её поддерживаемые файлы. Если окно уже открыто, повторный запуск
передаёт ему свои файлы: они попадают в его список, а окно выходит
на передний план.

  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти
      --         дальше идут имена, даже если они начинаются с &apos;-&apos;

Для преобразования из терминала, без окна, используйте corvantis-cli.
</translation>
    </message>
</context>
<context>
    <name>TConversionSummary</name>
    <message>
        <source>%1 kbit/s constant</source>
        <translation>%1 кбит/с, постоянный</translation>
    </message>
    <message>
        <source>variable, quality %1</source>
        <translation>переменный, качество %1</translation>
    </message>
    <message>
        <source>thorough</source>
        <translation>тщательно</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>быстро</translation>
    </message>
    <message>
        <source>next to each file</source>
        <translation>рядом с каждым файлом</translation>
    </message>
    <message>
        <source>no output folder named</source>
        <translation>папка назначения не указана</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>в %1</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <extracomment>The line under the file list: how many files, the encoding, its speed and where the MP3 files go.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>Файлов: 1</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source> · named like %1</source>
        <extracomment>The line under the file list goes on with the name the first file gets.</extracomment>
        <translation> · имена вида %1</translation>
    </message>
</context>
<context>
    <name>TConvertCommand</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>Преобразование успешно завершено.</translation>
    </message>
    <message>
        <source>Show Files</source>
        <translation>Показать файлы</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Некоторые файлы не преобразованы.</translation>
    </message>
    <message>
        <source>Cannot convert the files.</source>
        <translation>Не удаётся преобразовать файлы.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A failed file and its reason, as the details of a summary are copied.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Cannot create the output folder.</source>
        <translation>Не удаётся создать папку назначения.</translation>
    </message>
    <message>
        <source>Converted: %1. Failed: %2.</source>
        <translation>Преобразовано: %1. Ошибок: %2.</translation>
    </message>
    <message>
        <source>Converted: %L1. Skipped: %L2. Failed: %L3.</source>
        <translation>Преобразовано: %L1. Пропущено: %L2. Ошибок: %L3.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Преобразовано: %L1, пропущено: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Преобразовано: %L1, пропущено: %L2, ошибок: %L3.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button of a message that only tells; its mnemonic differs from &quot;Show &amp;Files&quot; and &quot;Show &amp;Details&quot; beside it.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Show &amp;Files</source>
        <translation>Показать &amp;файлы</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>The MP3 files are in %1</source>
        <translation>Файлы MP3 находятся в %1</translation>
    </message>
    <message>
        <source>%L1 converted.</source>
        <translation>Преобразовано: %L1.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 failed.</source>
        <translation>Преобразовано: %L1, ошибок: %L2.</translation>
    </message>
</context>
<context>
    <name>TCueTexts</name>
    <message>
        <source>The CUE sheet cannot be read.</source>
        <translation>Не удаётся прочитать файл CUE.</translation>
    </message>
    <message>
        <source>The CUE sheet names no audio track.</source>
        <translation>В файле CUE не указано ни одной звуковой дорожки.</translation>
    </message>
    <message>
        <source>The CUE sheet cannot be opened: %1.</source>
        <translation>Не удаётся открыть лист CUE: %1.</translation>
    </message>
</context>
<context>
    <name>TMP3EncodingSettingsForm</name>
    <message>
        <source>Output &amp;Bitrate</source>
        <translation>&amp;Битрейт</translation>
    </message>
    <message>
        <source>MP3 Encoding Settings</source>
        <translation>Настройки кодирования MP3</translation>
    </message>
    <message>
        <source>%1 (Highest)</source>
        <translation>%1 (наивысшее)</translation>
    </message>
    <message>
        <source>%1 (Lowest)</source>
        <translation>%1 (самое низкое)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>The number of files converted at once when it is one per processor core.</extracomment>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>&amp;Use every core for long files</source>
        <translation>Использовать все &amp;ядра для длинных файлов</translation>
    </message>
    <message>
        <source>A long file is cut into pieces that are encoded at once and joined into one MP3 file.</source>
        <translation>Длинный файл делится на части, которые кодируются одновременно и соединяются в один файл MP3.</translation>
    </message>
    <message>
        <source>&amp;Constant bitrate (CBR)</source>
        <translation>&amp;Постоянный битрейт (CBR)</translation>
    </message>
    <message>
        <source>B&amp;itrate:</source>
        <translation>Би&amp;трейт:</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (VBR)</source>
        <translation>Пе&amp;ременный битрейт (VBR)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Качество:</translation>
    </message>
    <message>
        <source>Use the advanced &amp;psychoacoustic model (slower)</source>
        <translation>Расширенная психоакустическая &amp;модель (медленнее)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>&amp;Файлов одновременно:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Отм&amp;ена</translation>
    </message>
    <message>
        <source>Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files</source>
        <translation>Постоянный битрейт 320 кбит/с: наивысший для MP3, лучший звук и самые большие файлы</translation>
    </message>
    <message>
        <source>The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to about %2 kbit/s at quality 9</source>
        <translation>Битрейт следует за музыкой: в среднем от примерно %1 кбит/с при качестве 0 до примерно %2 кбит/с при качестве 9</translation>
    </message>
    <message>
        <source>About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks</source>
        <translation>В среднем около %1 кбит/с; от %2 до %3 кбит/с, в зависимости от музыки</translation>
    </message>
    <message>
        <source>When an MP3 file of that name &amp;exists:</source>
        <translation>Если файл MP3 уже &amp;существует:</translation>
    </message>
    <message>
        <source>File na&amp;mes:</source>
        <translation>&amp;Имена файлов:</translation>
    </message>
    <message>
        <source>Skipping converts only what is new when the same folders are converted again.</source>
        <translation>С пропуском повторное преобразование тех же папок затрагивает только новые файлы.</translation>
    </message>
    <message>
        <source>Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (the file&apos;s own name). &quot;/&quot; makes folders, as in {albumartist}/{album}/{track} {title}; a pattern with folders takes the place of the sub-folders kept from a folder.</source>
        <extracomment>The field names in braces stay as they are: the program knows them so.</extracomment>
        <translation>Поля: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (собственное имя файла). «/» создаёт папки, как в {albumartist}/{album}/{track} {title}; шаблон с папками заменяет подпапки, сохраняемые из добавленной папки.</translation>
    </message>
    <message>
        <source>Number the new file</source>
        <translation>Пронумеровать новый файл</translation>
    </message>
    <message>
        <source>Skip the source</source>
        <translation>Пропустить исходный файл</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Пример: %1</translation>
    </message>
    <message>
        <source>This pattern cannot be used: %1.</source>
        <translation>Шаблон не подходит: %1.</translation>
    </message>
    <message>
        <source>The Examples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>First Light</source>
        <translation>Первый свет</translation>
    </message>
    <message>
        <source>Morning Song</source>
        <translation>Утренняя песня</translation>
    </message>
    <message>
        <source>01 morning song</source>
        <translation>01 утренняя песня</translation>
    </message>
    <message>
        <source>&amp;Auto-select (recommended)</source>
        <translation>&amp;Автоматически (рекомендуется)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>Files converted at once</source>
        <translation>Число файлов, преобразуемых одновременно</translation>
    </message>
    <message>
        <source>&amp;ReplayGain:</source>
        <translation>&amp;ReplayGain:</translation>
    </message>
    <message>
        <source>ReplayGain lets players play every track equally loud. Measured, each MP3 file gets the loudness of its own sound, measured while it is converted, and the files of a folder converted whole also that of the folder as one album; these take the place of the source&apos;s values. The sound of videos is not measured.</source>
        <translation>ReplayGain позволяет проигрывателям воспроизводить все дорожки с одинаковой громкостью. При измерении каждый файл MP3 получает громкость своего звука, измеренную во время преобразования, а файлы папки, преобразуемой целиком, — ещё и громкость всей папки как альбома; эти значения заменяют значения источника. Звук видео не измеряется.</translation>
    </message>
    <message>
        <source>Measure while converting</source>
        <translation>Измерять при преобразовании</translation>
    </message>
    <message>
        <source>Keep the source&apos;s values</source>
        <translation>Сохранять значения источника</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>All Supported Formats (%1)</source>
        <translation>Все поддерживаемые форматы (%1)</translation>
    </message>
    <message>
        <source>Add files to convert</source>
        <translation>Добавьте файлы</translation>
    </message>
    <message>
        <source>You can simply drop files here</source>
        <translation>Можно просто перетащить файлы сюда</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Папка назначения:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>MP3</source>
        <comment>the end of the convert button&apos;s caption</comment>
        <extracomment>Follows &quot;Convert to &quot; on the convert button.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <source>A&amp;dd Folder...</source>
        <translation>Добавить п&amp;апку...</translation>
    </message>
    <message>
        <source>&amp;Include sub-folders</source>
        <translation>&amp;Включая подпапки</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Output &amp;folder</source>
        <translation>Папка на&amp;значения</translation>
    </message>
    <message>
        <source>Sa&amp;me</source>
        <translation>&amp;Исходная</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>Дру&amp;гая:</translation>
    </message>
    <message>
        <source>&amp;Convert to </source>
        <extracomment>The convert button&apos;s caption, which &quot;MP3&quot; follows.</extracomment>
        <translation>&amp;Преобразовать в </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Открыть содержащую папку</translation>
    </message>
    <message>
        <source>Fi&amp;les to convert:</source>
        <translation>&amp;Файлы для преобразования:</translation>
    </message>
    <message>
        <source>What Convert will do</source>
        <translation>Что будет сделано при преобразовании</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Выбрать папку назначения</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Файлы для преобразования</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%s (%d of %d):</source>
        <translation>%s (%d из %d):</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Общий прогресс:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the bar of a file in hand: its name and how far it has got.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Общий прогресс</translation>
    </message>
    <message>
        <source>Stops the conversion</source>
        <translation>Останавливает преобразование</translation>
    </message>
    <message>
        <source>Overall progress, %1</source>
        <translation>Общий прогресс, %1</translation>
    </message>
</context>
<context>
    <name>TSummaryBox</name>
    <message>
        <source>Show &amp;Details</source>
        <extracomment>Opens the table of failed files inside the message. Its mnemonic (Alt+D in English) must differ from the other buttons&apos; of the box.</extracomment>
        <translation>Показать &amp;подробности</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>Файлы, которые не удалось преобразовать</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <extracomment>Copies the table of failed files; its mnemonic differs from the box&apos;s other buttons&apos;.</extracomment>
        <translation>&amp;Копировать</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Осталось около %n минуты</numerusform>
            <numerusform>Осталось около %n минут</numerusform>
            <numerusform>Осталось около %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>About an hour left</source>
        <translation>Осталось около часа</translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Осталось около %n часа</numerusform>
            <numerusform>Осталось около %n часов</numerusform>
            <numerusform>Осталось около %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About 1 hour and %n minutes left</source>
        <translation>
            <numerusform>Осталось около часа и %n минуты</numerusform>
            <numerusform>Осталось около часа и %n минут</numerusform>
            <numerusform>Осталось около часа и %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 hours and %n minutes left</source>
        <translation>
            <numerusform>Осталось около %1 ч %n мин</numerusform>
            <numerusform>Осталось около %1 ч %n мин</numerusform>
            <numerusform>Осталось около %1 ч %n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>A countdown of the time left: minutes and seconds, &quot;0:45&quot;.</extracomment>
        <translation>Осталось %1:%2</translation>
    </message>
</context>
</TS>
