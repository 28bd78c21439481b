<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>ArtWork</name>
    <message>
        <source>Audio and video to MP3</source>
        <translation>Audio y vídeo a MP3</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>no SoundFont for MIDI files could be loaded</source>
        <translation>no se pudo cargar ningún SoundFont para los archivos MIDI</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it would play for more than six hours</source>
        <translation>duraría más de seis horas</translation>
    </message>
    <message>
        <source>no decoder for its kind of sound</source>
        <translation>ningún decodificador admite este tipo de sonido</translation>
    </message>
    <message>
        <source>the file cannot be positioned</source>
        <translation>no se puede saltar a una posición del archivo</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The file could not be converted.</source>
        <translation>No se pudo convertir el archivo.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the conversion.</source>
        <translation>Un error inesperado detuvo la conversión.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>choose only one of --auto, --cbr and --vbr</source>
        <translation>elija solo una de las opciones --auto, --cbr y --vbr</translation>
    </message>
    <message>
        <source>--cbr takes one of the MP3 bitrates %1 (kbit/s), not &quot;%2&quot;</source>
        <translation>--cbr admite una de las tasas de bits de MP3 %1 (kbit/s), no «%2»</translation>
    </message>
    <message>
        <extracomment>The first argument is the option as given, the second the options it could stand for.</extracomment>
        <source>option %1 is ambiguous: it could be %2</source>
        <translation>la opción %1 es ambigua: podría ser %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>la opción %1 no admite ningún valor</translation>
    </message>
    <message>
        <source>--vbr takes a quality from 0 (best) to 9, not &quot;%1&quot;</source>
        <translation>--vbr admite una calidad de 0 (la mejor) a 9, no «%1»</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs admite un número de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>el nombre de la carpeta de salida no puede estar vacío</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>no se indicaron archivos ni carpetas</translation>
    </message>
    <message>
        <source>Try &apos;corvantis-cli --help&apos; for more information.</source>
        <translation>Pruebe «corvantis-cli --help» para más información.</translation>
    </message>
    <message>
        <source>--existing takes &quot;number&quot; or &quot;skip&quot;, not &quot;%1&quot;</source>
        <translation>--existing admite «number» o «skip», no «%1»</translation>
    </message>
    <message>
        <source>--name takes a pattern such as &quot;{artist}/{album}/{track} {title}&quot;; &quot;%1&quot; is not one: %2</source>
        <extracomment>The first argument is the pattern given, the second what is wrong with it.</extracomment>
        <translation>--name admite un patrón como «{artist}/{album}/{track} {title}»; «%1» no lo es: %2</translation>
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
        <translation>Uso: corvantis-cli [opciones] ARCHIVO|CARPETA...

Convierte archivos de audio y vídeo en archivos MP3. Una carpeta representa
los archivos compatibles que están directamente en ella (sin los archivos
ocultos) y, con -r, también los de sus subcarpetas. Cada archivo MP3 se
guarda junto a su origen, o en la carpeta de -o, en la misma subcarpeta en
la que estaba su origen dentro de la carpeta indicada.
Nunca se sobrescribe un archivo existente: en su lugar se numera el nuevo,
como en «song (2).mp3», o con --existing skip se omite su origen.

Archivos compatibles: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4
  .m4v .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta
  .mka .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, los módulos de tracker
  .mod .xm .it .s3m y el sonido de los vídeos .avi .mkv .mov .webm .mpg
  .mpeg .flv .rm .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; hojas CUE .cue

Opciones (las opciones de codificación solo valen para esta ejecución; sin
ellas se usa la configuración guardada por la ventana de Corvantis):
  -o, --output CARPETA  escribir los archivos MP3 en CARPETA (se crea si no
                        existe)
  -r, --recursive       tomar también los archivos de las subcarpetas y
                        mantener la estructura de carpetas en CARPETA (se
                        descartan las carpetas ocultas y los enlaces a
                        carpetas)
  -j, --jobs N          convertir N archivos a la vez (de 1 a 32; por
                        omisión: el valor guardado, o uno por núcleo del
                        procesador)
  --split               usar todos los núcleos en archivos largos: cuando
                        quedan menos archivos que trabajos, un archivo largo
                        se codifica en partes a la vez, que se unen en un
                        solo archivo MP3 (por omisión, salvo que la
                        configuración guardada diga otra cosa)
  --no-split            codificar cada archivo con un solo proceso
                        codificador
  --existing number|skip
                        cuando ya existe el archivo MP3 con el nombre de un
                        origen: numerar el archivo nuevo (por omisión, salvo
                        que la configuración guardada diga otra cosa) u
                        omitir el origen, de modo que una nueva ejecución
                        sobre una colección solo convierta lo nuevo
  --name PATRÓN         nombrar los archivos MP3 según las etiquetas: campos
                        {artist} {albumartist} {album} {title} {track}
                        {track:N} {disc} {year} {genre} {name} (el nombre
                        del origen), carpetas con «/», p. ej.
                        «{albumartist}/{album}/{track} {title}»; los
                        caracteres que FAT, NTFS o Windows rechazan se
                        convierten en «_». Un patrón con «/» sustituye a las
                        subcarpetas que conserva -r. Por omisión: el valor
                        guardado, o «{name}» (el nombre propio del origen)
  --auto                320 kbit/s constantes
  --cbr KBPS            tasa de bits constante de KBPS kbit/s, una de las
                        tasas de MP3 8, 16, 24, 32, 40, 48, 56, 64, 80, 96,
                        112, 128, 144, 160, 192, 224, 256 y 320
  --vbr CALIDAD         tasa de bits variable de CALIDAD, de 0 (la mejor) a
                        9 (archivos más pequeños)
  --fast                omitir los algoritmos de codificación lentos y más
                        minuciosos
  --replaygain measure|keep|none
                        ReplayGain en los archivos MP3: medir la sonoridad de
                        cada archivo, y la de los archivos de una carpeta
                        juntos cuando se convierten todos, durante la
                        conversión (lo predeterminado salvo que la
                        configuración guardada diga otra cosa), conservar los
                        valores de la fuente o no escribir ninguno
  --show-tags           no convertir nada; mostrar de cada archivo su tipo y
                        las etiquetas que una conversión trasladaría a su
                        archivo MP3
  --porcelain           para scripts: una línea sin traducir por archivo,
                        con sus campos separados por tabuladores:
                        «converted ORIGEN MP3», «skipped ORIGEN MP3» o
                        «failed ORIGEN TIPO MOTIVO» (TIPO una palabra como
                        notaudio o cutshort, MOTIVO la frase en inglés); sin
                        progreso ni resumen
  -h, --help            mostrar esta ayuda y salir
  --version             mostrar la versión y salir
  --                    cada argumento posterior es un archivo o una carpeta
Las opciones cortas se pueden agrupar (-rj4) y las largas abreviar a
cualquier comienzo que solo ellas tengan (--jo 2).

En una terminal, una línea por cada archivo en curso y otra para todo el
lote (con el tiempo restante) muestran el progreso; si no, y en una terminal
que no puede mover el cursor (TERM sin definir o dumb), se muestra una línea
por cada archivo terminado, en el orden en que terminan.
Ctrl+C cancela la conversión de forma limpia.

Estado de salida: 0 todos los archivos se convirtieron u omitieron, 1 algunos
o todos los archivos fallaron (o no había nada que convertir), 2 uso
incorrecto, 130 cancelado.
</translation>
    </message>
    <message>
        <source>the saved file-name pattern is not valid; the files keep their names</source>
        <translation>el patrón de nombres de archivo guardado no es válido; los archivos conservan su nombre</translation>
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
Hojas CUE: un archivo .cue representa las pistas de la imagen de álbum
que indica; cada pista se convierte en un archivo MP3, cortado donde dice
la hoja, etiquetado según ella y llamado «{track} {title}» salvo que
--name indique otra cosa; la imagen en sí no se convierte. Un archivo
FLAC que contiene una hoja representa también sus pistas.
</translation>
    </message>
    <message>
        <source>--replaygain takes &quot;measure&quot;, &quot;keep&quot; or &quot;none&quot;, not &quot;%1&quot;</source>
        <translation>--replaygain admite «measure», «keep» o «none», no «%1»</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1: no supported files in this folder</source>
        <translation>%1: no hay archivos compatibles en esta carpeta</translation>
    </message>
    <message>
        <source>%1: passed over, not a supported file type</source>
        <translation>%1: descartado, no es un tipo de archivo compatible</translation>
    </message>
    <message>
        <source>%1: passed over, it is the output folder or lies in it</source>
        <translation>%1: descartado, es la carpeta de salida o está dentro de ella</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>overall %1%</source>
        <translation>total %1%</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>convertido: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>fallido: %1: %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 converted.</source>
        <translation>Cancelado. Convertidos: %1 de %2.</translation>
    </message>
    <message>
        <source>All %1 converted.</source>
        <translation>Todo convertido: %1.</translation>
    </message>
    <message>
        <source>%1 of %2 converted, %3 failed.</source>
        <translation>Convertidos: %1 de %2, con error: %3.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>nada que convertir</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>no se puede crear la carpeta de salida %1: %2</translation>
    </message>
    <message>
        <source>skipped: %1: %2 exists</source>
        <translation>omitido: %1: %2 ya existe</translation>
    </message>
    <message>
        <source>Cancelled: %L1 converted, %L2 skipped.</source>
        <translation>Cancelado. Convertidos: %L1, omitidos: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Convertidos: %L1, omitidos: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Convertidos: %L1, omitidos: %L2, con error: %L3.</translation>
    </message>
</context>
<context>
    <name>CliTags</name>
    <message>
        <source>other</source>
        <translation>otro</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>Año: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Track: %1/%2</source>
        <translation>Pista: %1/%2</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositor</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>video: ffmpeg carries over the tags it knows</source>
        <translation>vídeo: ffmpeg traslada las etiquetas que conoce</translation>
    </message>
    <message>
        <source>cannot be read as audio</source>
        <translation>no se puede leer como audio</translation>
    </message>
    <message>
        <source>no tags to carry over</source>
        <translation>no hay etiquetas que trasladar</translation>
    </message>
    <message>
        <source>no supported files given</source>
        <translation>no se indicaron archivos compatibles</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Artista del álbum</translation>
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
        <translation>Imagen: %1, %2, %3%4 bytes</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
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
        <translation>el patrón está vacío</translation>
    </message>
    <message>
        <source>the pattern must not begin with &quot;/&quot;</source>
        <translation>el patrón no puede empezar por «/»</translation>
    </message>
    <message>
        <source>the pattern must end in a file name, not in &quot;/&quot;</source>
        <translation>el patrón debe terminar en un nombre de archivo, no en «/»</translation>
    </message>
    <message>
        <source>a folder of the pattern is empty or only dots</source>
        <translation>una carpeta del patrón está vacía o solo tiene puntos</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read at %2: %1.</source>
        <translation>No se puede leer el archivo en %2: %1.</translation>
    </message>
    <message>
        <source>It is not an audio file, or not the kind of file its name says.</source>
        <translation>No es un archivo de audio, o no es del tipo que indica su nombre.</translation>
    </message>
    <message>
        <source>It is a folder, a pipe or a device, not a file.</source>
        <translation>Es una carpeta, una tubería o un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>No se puede decodificar: %1.</translation>
    </message>
    <message>
        <source>The file is damaged at %1.</source>
        <translation>El archivo está dañado en %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1.</source>
        <translation>El archivo está incompleto: termina en %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1 of %2.</source>
        <translation>El archivo está incompleto: termina en %1 de %2.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n channels; at most eight can be mixed down to stereo.</source>
        <translation>
            <numerusform>El archivo tiene %n canal; como máximo se pueden reducir ocho a estéreo.</numerusform>
            <numerusform>El archivo tiene %n canales; como máximo se pueden reducir ocho a estéreo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The program %1 was not found; install it, or put it next to Corvantis.</source>
        <translation>No se encontró el programa %1; instálelo o colóquelo junto a Corvantis.</translation>
    </message>
    <message>
        <source>The output folder cannot be written: %1.</source>
        <translation>No se puede escribir en la carpeta de salida: %1.</translation>
    </message>
    <message>
        <source>%1 stopped before the end.</source>
        <translation>%1 se detuvo antes del final.</translation>
    </message>
    <message>
        <source>%2 stopped: %1.</source>
        <translation>%2 se detuvo: %1.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The tags of the MP3 file could not be completed.</source>
        <translation>No se pudieron completar las etiquetas del archivo MP3.</translation>
    </message>
    <message>
        <source>The MP3 file was not written whole.</source>
        <translation>El archivo MP3 no se escribió completo.</translation>
    </message>
    <message>
        <source>The output folder no longer exists.</source>
        <translation>La carpeta de salida ya no existe.</translation>
    </message>
    <message>
        <source>It has a sample rate of %1 Hz, which is not audio.</source>
        <translation>Tiene una frecuencia de muestreo de %1 Hz, que no es de un sonido audible.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>El archivo no tiene sonido.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>No se puede leer la carpeta: %1.</translation>
    </message>
    <message>
        <source>The image “%1” that the CUE sheet names is missing.</source>
        <translation>Falta la imagen «%1» que indica la hoja CUE.</translation>
    </message>
</context>
<context>
    <name>PictureType</name>
    <message>
        <source>Other</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>File icon</source>
        <translation>Icono de archivo</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>Otro icono de archivo</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Back cover</source>
        <translation>Contraportada</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>Página del libreto</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Lead artist</source>
        <translation>Artista principal</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>Director de orquesta</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositor</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>Letrista</translation>
    </message>
    <message>
        <source>Recording location</source>
        <translation>Lugar de grabación</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>Durante la grabación</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>Durante la actuación</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>Un pez de colores vivos</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Ilustración</translation>
    </message>
    <message>
        <source>Band logotype</source>
        <translation>Logotipo del grupo</translation>
    </message>
    <message>
        <source>Publisher logotype</source>
        <translation>Logotipo del editor</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the settings file %1 is not a regular file; it is ignored.</source>
        <translation>el archivo de configuración %1 no es un archivo normal; se ignora.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use corvantis-cli to convert files from a terminal</source>
        <translation>no hay ninguna pantalla donde mostrar la ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY); para convertir archivos desde una terminal, use corvantis-cli</translation>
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
        <translation>Uso: corvantis [ARCHIVO|CARPETA]...
Convierte archivos de audio y vídeo en archivos MP3, en una ventana.

Cada ARCHIVO se añade a la lista de archivos que convertir, y también los
archivos compatibles de cada CARPETA. Mientras la ventana está abierta, otro
inicio le pasa sus archivos: se unen a su lista y la ventana pasa al frente.

  -h, --help     mostrar esta ayuda y salir
      --version  mostrar la versión y salir
      --         lo que sigue son nombres, aunque empiecen por «-»

Para convertir desde una terminal, sin ventana, use corvantis-cli.
</translation>
    </message>
</context>
<context>
    <name>TConversionSummary</name>
    <message>
        <source>%1 kbit/s constant</source>
        <translation>%1 kbit/s constantes</translation>
    </message>
    <message>
        <source>variable, quality %1</source>
        <translation>variable, calidad %1</translation>
    </message>
    <message>
        <source>thorough</source>
        <translation>minucioso</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápido</translation>
    </message>
    <message>
        <source>next to each file</source>
        <translation>junto a cada archivo</translation>
    </message>
    <message>
        <source>no output folder named</source>
        <translation>no se indicó la carpeta de salida</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <extracomment>The line under the file list: how many files, the encoding, its speed and where the MP3 files go.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source> · named like %1</source>
        <extracomment>The line under the file list goes on with the name the first file gets.</extracomment>
        <translation> · nombres como %1</translation>
    </message>
</context>
<context>
    <name>TConvertCommand</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>La conversión terminó correctamente.</translation>
    </message>
    <message>
        <source>Show Files</source>
        <translation>Mostrar archivos</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Algunos archivos no se convirtieron.</translation>
    </message>
    <message>
        <source>Cannot convert the files.</source>
        <translation>No se pueden convertir los archivos.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A failed file and its reason, as the details of a summary are copied.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Cannot create the output folder.</source>
        <translation>No se puede crear la carpeta de salida.</translation>
    </message>
    <message>
        <source>Converted: %1. Failed: %2.</source>
        <translation>Convertidos: %1. Con error: %2.</translation>
    </message>
    <message>
        <source>Converted: %L1. Skipped: %L2. Failed: %L3.</source>
        <translation>Convertidos: %L1. Omitidos: %L2. Con error: %L3.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Convertidos: %L1, omitidos: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Convertidos: %L1, omitidos: %L2, con error: %L3.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button of a message that only tells; its mnemonic differs from &quot;Show &amp;Files&quot; and &quot;Show &amp;Details&quot; beside it.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Show &amp;Files</source>
        <translation>Mostrar a&amp;rchivos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The MP3 files are in %1</source>
        <translation>Los archivos MP3 están en %1</translation>
    </message>
    <message>
        <source>%L1 converted.</source>
        <translation>Convertidos: %L1.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 failed.</source>
        <translation>Convertidos: %L1, con error: %L2.</translation>
    </message>
</context>
<context>
    <name>TCueTexts</name>
    <message>
        <source>The CUE sheet cannot be read.</source>
        <translation>No se puede leer la hoja CUE.</translation>
    </message>
    <message>
        <source>The CUE sheet names no audio track.</source>
        <translation>La hoja CUE no indica ninguna pista de audio.</translation>
    </message>
    <message>
        <source>The CUE sheet cannot be opened: %1.</source>
        <translation>No se puede abrir la hoja CUE: %1.</translation>
    </message>
</context>
<context>
    <name>TMP3EncodingSettingsForm</name>
    <message>
        <source>Output &amp;Bitrate</source>
        <translation>&amp;Tasa de bits de salida</translation>
    </message>
    <message>
        <source>MP3 Encoding Settings</source>
        <translation>Configuración de codificación MP3</translation>
    </message>
    <message>
        <source>%1 (Highest)</source>
        <translation>%1 (máxima)</translation>
    </message>
    <message>
        <source>%1 (Lowest)</source>
        <translation>%1 (mínima)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>The number of files converted at once when it is one per processor core.</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>&amp;Use every core for long files</source>
        <translation>&amp;Usar todos los núcleos en archivos largos</translation>
    </message>
    <message>
        <source>A long file is cut into pieces that are encoded at once and joined into one MP3 file.</source>
        <translation>Un archivo largo se divide en partes que se codifican a la vez y se unen en un solo archivo MP3.</translation>
    </message>
    <message>
        <source>&amp;Constant bitrate (CBR)</source>
        <translation>Tasa de bits &amp;constante (CBR)</translation>
    </message>
    <message>
        <source>B&amp;itrate:</source>
        <translation>Tasa de &amp;bits:</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (VBR)</source>
        <translation>Tasa de bits &amp;variable (VBR)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>Ca&amp;lidad:</translation>
    </message>
    <message>
        <source>Use the advanced &amp;psychoacoustic model (slower)</source>
        <translation>Usar el modelo &amp;psicoacústico avanzado (más lento)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>Archivos convertidos &amp;simultáneamente:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Cancela&amp;r</translation>
    </message>
    <message>
        <source>Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files</source>
        <translation>320 kbit/s constantes: la tasa de bits más alta de MP3, para el mejor sonido y los archivos más grandes</translation>
    </message>
    <message>
        <source>The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to about %2 kbit/s at quality 9</source>
        <translation>La tasa de bits sigue a la música: desde unos %1 kbit/s de media con calidad 0 hasta unos %2 kbit/s con calidad 9</translation>
    </message>
    <message>
        <source>About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks</source>
        <translation>Unos %1 kbit/s de media; de %2 a %3 kbit/s, según la música</translation>
    </message>
    <message>
        <source>When an MP3 file of that name &amp;exists:</source>
        <translation>Si ya &amp;existe un archivo MP3 con ese nombre:</translation>
    </message>
    <message>
        <source>File na&amp;mes:</source>
        <translation>&amp;Nombres de archivo:</translation>
    </message>
    <message>
        <source>Skipping converts only what is new when the same folders are converted again.</source>
        <translation>Al omitir, solo se convierte lo nuevo cuando se vuelven a convertir las mismas carpetas.</translation>
    </message>
    <message>
        <source>Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (the file&apos;s own name). &quot;/&quot; makes folders, as in {albumartist}/{album}/{track} {title}; a pattern with folders takes the place of the sub-folders kept from a folder.</source>
        <extracomment>The field names in braces stay as they are: the program knows them so.</extracomment>
        <translation>Campos: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (el nombre propio del archivo). «/» crea carpetas, como en {albumartist}/{album}/{track} {title}; un patrón con carpetas sustituye a las subcarpetas que se conservan de una carpeta.</translation>
    </message>
    <message>
        <source>Number the new file</source>
        <translation>Numerar el archivo nuevo</translation>
    </message>
    <message>
        <source>Skip the source</source>
        <translation>Omitir el origen</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <source>This pattern cannot be used: %1.</source>
        <translation>Este patrón no se puede usar: %1.</translation>
    </message>
    <message>
        <source>The Examples</source>
        <translation>Los Ejemplos</translation>
    </message>
    <message>
        <source>First Light</source>
        <translation>Primera Luz</translation>
    </message>
    <message>
        <source>Morning Song</source>
        <translation>Canción de la mañana</translation>
    </message>
    <message>
        <source>01 morning song</source>
        <translation>01 canción de la mañana</translation>
    </message>
    <message>
        <source>&amp;Auto-select (recommended)</source>
        <translation>Selección auto&amp;mática (recomendada)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Files converted at once</source>
        <translation>Archivos convertidos simultáneamente</translation>
    </message>
    <message>
        <source>&amp;ReplayGain:</source>
        <translation>Replay&amp;Gain:</translation>
    </message>
    <message>
        <source>ReplayGain lets players play every track equally loud. Measured, each MP3 file gets the loudness of its own sound, measured while it is converted, and the files of a folder converted whole also that of the folder as one album; these take the place of the source&apos;s values. The sound of videos is not measured.</source>
        <translation>ReplayGain permite a los reproductores reproducir todas las pistas con el mismo volumen. Al medirlo, cada archivo MP3 recibe la sonoridad de su propio sonido, medida mientras se convierte, y los archivos de una carpeta convertida entera también la de la carpeta como un álbum; estos valores sustituyen a los de la fuente. El sonido de los vídeos no se mide.</translation>
    </message>
    <message>
        <source>Measure while converting</source>
        <translation>Medir al convertir</translation>
    </message>
    <message>
        <source>Keep the source&apos;s values</source>
        <translation>Conservar los valores de la fuente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>All Supported Formats (%1)</source>
        <translation>Todos los formatos compatibles (%1)</translation>
    </message>
    <message>
        <source>Add files to convert</source>
        <translation>Añada los archivos que desea convertir</translation>
    </message>
    <message>
        <source>You can simply drop files here</source>
        <translation>También puede soltarlos aquí</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>MP3</source>
        <comment>the end of the convert button&apos;s caption</comment>
        <extracomment>Follows &quot;Convert to &quot; on the convert button.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>A&amp;dd Folder...</source>
        <translation>Añadir ca&amp;rpeta...</translation>
    </message>
    <message>
        <source>&amp;Include sub-folders</source>
        <translation>&amp;Incluir subcarpetas</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Con&amp;figuración...</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Output &amp;folder</source>
        <translation>Carpeta de &amp;salida</translation>
    </message>
    <message>
        <source>Sa&amp;me</source>
        <translation>La &amp;misma</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>&amp;Otra:</translation>
    </message>
    <message>
        <source>&amp;Convert to </source>
        <extracomment>The convert button&apos;s caption, which &quot;MP3&quot; follows.</extracomment>
        <translation>&amp;Convertir a </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>Abrir la &amp;carpeta contenedora</translation>
    </message>
    <message>
        <source>Fi&amp;les to convert:</source>
        <translation>Archivos a con&amp;vertir:</translation>
    </message>
    <message>
        <source>What Convert will do</source>
        <translation>Lo que hará «Convertir»</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Archivos a convertir</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%s (%d of %d):</source>
        <translation>%s (%d de %d):</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>Progreso total:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the bar of a file in hand: its name and how far it has got.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Stops the conversion</source>
        <translation>Detiene la conversión</translation>
    </message>
    <message>
        <source>Overall progress, %1</source>
        <translation>Progreso total, %1</translation>
    </message>
</context>
<context>
    <name>TSummaryBox</name>
    <message>
        <source>Show &amp;Details</source>
        <extracomment>Opens the table of failed files inside the message. Its mnemonic (Alt+D in English) must differ from the other buttons&apos; of the box.</extracomment>
        <translation>Mostrar &amp;detalles</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>Archivos no convertidos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <extracomment>Copies the table of failed files; its mnemonic differs from the box&apos;s other buttons&apos;.</extracomment>
        <translation>Co&amp;piar</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Queda alrededor de %n minuto</numerusform>
            <numerusform>Quedan alrededor de %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>About an hour left</source>
        <translation>Queda alrededor de una hora</translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Queda alrededor de %n hora</numerusform>
            <numerusform>Quedan alrededor de %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About 1 hour and %n minutes left</source>
        <translation>
            <numerusform>Quedan alrededor de 1 hora y %n minuto</numerusform>
            <numerusform>Quedan alrededor de 1 hora y %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 hours and %n minutes left</source>
        <translation>
            <numerusform>Quedan alrededor de %1 horas y %n minuto</numerusform>
            <numerusform>Quedan alrededor de %1 horas y %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>A countdown of the time left: minutes and seconds, &quot;0:45&quot;.</extracomment>
        <translation>Quedan %1:%2</translation>
    </message>
</context>
</TS>
