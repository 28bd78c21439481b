<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
</context>
<context>
    <name>ArtWork</name>
    <message>
        <source>Audio and video to MP3</source>
        <translation>Áudio e vídeo para MP3</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>no SoundFont for MIDI files could be loaded</source>
        <translation>não foi possível carregar um SoundFont para arquivos MIDI</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it would play for more than six hours</source>
        <translation>duraria mais de seis horas</translation>
    </message>
    <message>
        <source>no decoder for its kind of sound</source>
        <translation>nenhum decodificador para este tipo de áudio</translation>
    </message>
    <message>
        <source>the file cannot be positioned</source>
        <translation>o arquivo não permite mudar de posição</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The file could not be converted.</source>
        <translation>Não foi possível converter o arquivo.</translation>
    </message>
    <message>
        <source>An unexpected error stopped the conversion.</source>
        <translation>Um erro inesperado interrompeu a conversão.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>a opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>choose only one of --auto, --cbr and --vbr</source>
        <translation>escolha apenas uma opção entre --auto, --cbr e --vbr</translation>
    </message>
    <message>
        <source>--cbr takes one of the MP3 bitrates %1 (kbit/s), not &quot;%2&quot;</source>
        <translation>--cbr aceita uma das taxas de bits do MP3 %1 (kbit/s), não “%2”</translation>
    </message>
    <message>
        <extracomment>The first argument is the option as given, the second the options it could stand for.</extracomment>
        <source>option %1 is ambiguous: it could be %2</source>
        <translation>a opção %1 é ambígua: pode ser %2</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>a opção %1 não aceita valor</translation>
    </message>
    <message>
        <source>--vbr takes a quality from 0 (best) to 9, not &quot;%1&quot;</source>
        <translation>--vbr aceita uma qualidade de 0 (melhor) a 9, não “%1”</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs aceita um número de 1 a %1, não “%2”</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>o nome da pasta de destino não pode ficar vazio</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>nenhum arquivo ou pasta informado</translation>
    </message>
    <message>
        <source>Try &apos;corvantis-cli --help&apos; for more information.</source>
        <translation>Tente “corvantis-cli --help” para mais informações.</translation>
    </message>
    <message>
        <source>--existing takes &quot;number&quot; or &quot;skip&quot;, not &quot;%1&quot;</source>
        <translation>--existing aceita “number” ou “skip”, não “%1”</translation>
    </message>
    <message>
        <source>--name takes a pattern such as &quot;{artist}/{album}/{track} {title}&quot;; &quot;%1&quot; is not one: %2</source>
        <extracomment>The first argument is the pattern given, the second what is wrong with it.</extracomment>
        <translation>--name aceita um modelo como “{artist}/{album}/{track} {title}”; “%1” não é válido: %2</translation>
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
        <translation>Uso: corvantis-cli [opções] ARQUIVO|PASTA...

Converte arquivos de áudio e vídeo em arquivos MP3. Uma pasta representa os
arquivos suportados que estão diretamente nela (exceto arquivos ocultos) e,
com -r, também os de suas subpastas. Cada arquivo MP3 é gravado ao lado do
seu arquivo de origem, ou na pasta de -o, na mesma subpasta em que estava o
arquivo de origem sob a pasta informada.
Um arquivo existente nunca é sobrescrito: em vez disso, o novo arquivo é
numerado, como em “song (2).mp3”, ou, com --existing skip, o arquivo de
origem é pulado.

Arquivos suportados: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4
  .m4v .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta
  .mka .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, os módulos de tracker
  .mod .xm .it .s3m e o som dos vídeos .avi .mkv .mov .webm .mpg .mpeg .flv
  .rm .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; folhas CUE .cue

Opções (as opções de codificação valem apenas para esta execução; sem elas,
são usadas as configurações salvas pela janela do Corvantis):
  -o, --output PASTA   grava os arquivos MP3 em PASTA (criada se não
                       existir)
  -r, --recursive      inclui também os arquivos das subpastas, mantendo a
                       estrutura de pastas sob PASTA (pastas ocultas e
                       links para pastas são ignorados)
  -j, --jobs N         converte N arquivos ao mesmo tempo (de 1 a 32;
                       padrão: a configuração salva, ou então um por núcleo
                       do processador)
  --split              usa todos os núcleos para arquivos longos: quando
                       restam menos arquivos do que tarefas, um arquivo
                       longo é codificado em partes ao mesmo tempo, que são
                       unidas em um único arquivo MP3 (o padrão, a menos
                       que a configuração salva diga o contrário)
  --no-split           codifica cada arquivo com um único processo do
                       codificador
  --existing number|skip
                       quando o arquivo MP3 com o nome do arquivo de origem
                       já existe: numera o novo arquivo (o padrão, a menos
                       que a configuração salva diga o contrário) ou pula o
                       arquivo de origem, de modo que uma nova execução
                       sobre uma coleção converta apenas o que é novo
  --name MODELO        nomeia os arquivos MP3 a partir das etiquetas:
                       campos {artist} {albumartist} {album} {title}
                       {track} {track:N} {disc} {year} {genre} {name} (o
                       nome do arquivo de origem), pastas com “/”, por ex.
                       “{albumartist}/{album}/{track} {title}”; caracteres
                       recusados por FAT, NTFS ou Windows viram “_”. Um
                       modelo com “/” substitui as subpastas que -r mantém.
                       Padrão: a configuração salva, ou então “{name}” (o
                       próprio nome do arquivo de origem)
  --auto               320 kbit/s constantes
  --cbr KBPS           taxa de bits constante de KBPS kbit/s, uma das taxas
                       de bits do MP3 8, 16, 24, 32, 40, 48, 56, 64, 80,
                       96, 112, 128, 144, 160, 192, 224, 256 e 320
  --vbr QUALIDADE      taxa de bits variável de QUALIDADE, de 0 (melhor) a
                       9 (arquivos menores)
  --fast               pula os algoritmos de codificação mais lentos e
                       minuciosos
  --replaygain measure|keep|none
                       ReplayGain nos arquivos MP3: mede o volume de cada
                       arquivo, e dos arquivos de uma pasta juntos quando todos
                       são convertidos, durante a conversão (o padrão, a menos
                       que a configuração salva diga outra coisa), mantém os
                       valores da origem ou não grava nenhum
  --show-tags          não converte nada; mostra o tipo de cada arquivo e
                       as etiquetas que uma conversão levaria para o seu
                       arquivo MP3
  --porcelain          para scripts: uma linha não traduzida por arquivo,
                       com os campos separados por tabulações: “converted
                       ORIGEM MP3”, “skipped ORIGEM MP3” ou “failed ORIGEM
                       TIPO MOTIVO” (TIPO uma palavra como notaudio ou
                       cutshort, MOTIVO a frase em inglês); sem progresso,
                       sem resumo
  -h, --help           mostra esta ajuda e sai
  --version            mostra a versão e sai
  --                   todo argumento depois dele é um arquivo ou pasta
As opções curtas podem ser agrupadas (-rj4) e as longas abreviadas para
qualquer prefixo que só elas tenham (--jo 2).

Em um terminal, uma linha para cada arquivo em andamento e uma para a
conversão inteira (com o tempo restante) mostram o progresso; caso
contrário, e em um terminal que não pode mover o cursor (TERM não definida
ou dumb), é impressa uma linha para cada arquivo concluído, na ordem em que
terminam.
Ctrl+C cancela a conversão de forma limpa.

Código de saída: 0 todos os arquivos foram convertidos ou pulados, 1 alguns
ou todos os arquivos falharam (ou não havia nada para converter), 2 uso
incorreto, 130 cancelado.
</translation>
    </message>
    <message>
        <source>the saved file-name pattern is not valid; the files keep their names</source>
        <translation>o modelo salvo para nomes de arquivo não é válido; os arquivos mantêm seus nomes</translation>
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
Folhas CUE: um arquivo .cue representa as faixas da imagem de álbum que
indica; cada faixa vira um arquivo MP3, cortado onde a folha diz, com as
etiquetas da folha e o nome “{track} {title}”, a menos que --name diga
outra coisa; a imagem em si não é convertida. Um arquivo FLAC que contém
uma folha também representa suas faixas.
</translation>
    </message>
    <message>
        <source>--replaygain takes &quot;measure&quot;, &quot;keep&quot; or &quot;none&quot;, not &quot;%1&quot;</source>
        <translation>--replaygain aceita “measure”, “keep” ou “none”, não “%1”</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1: no supported files in this folder</source>
        <translation>%1: nenhum arquivo suportado nesta pasta</translation>
    </message>
    <message>
        <source>%1: passed over, not a supported file type</source>
        <translation>%1: ignorado, tipo de arquivo não suportado</translation>
    </message>
    <message>
        <source>%1: passed over, it is the output folder or lies in it</source>
        <translation>%1: ignorado, é a pasta de destino ou está dentro dela</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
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
        <translation>falhou: %1: %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 converted.</source>
        <translation>Cancelado: %1 de %2 convertidos.</translation>
    </message>
    <message>
        <source>All %1 converted.</source>
        <translation>Conversão concluída: %1.</translation>
    </message>
    <message>
        <source>%1 of %2 converted, %3 failed.</source>
        <translation>%1 de %2 convertidos, %3 com falha.</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>nada para converter</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>não é possível criar a pasta de destino %1: %2</translation>
    </message>
    <message>
        <source>skipped: %1: %2 exists</source>
        <translation>pulado: %1: %2 já existe</translation>
    </message>
    <message>
        <source>Cancelled: %L1 converted, %L2 skipped.</source>
        <translation>Cancelado. Convertidos: %L1, pulados: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Convertidos: %L1, pulados: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Convertidos: %L1, pulados: %L2, com falha: %L3.</translation>
    </message>
</context>
<context>
    <name>CliTags</name>
    <message>
        <source>other</source>
        <translation>outro</translation>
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
        <translation>Ano: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Track: %1/%2</source>
        <translation>Faixa: %1/%2</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>Faixa: %1</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Direitos autorais</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Compositor</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editora</translation>
    </message>
    <message>
        <source>video: ffmpeg carries over the tags it knows</source>
        <translation>vídeo: o ffmpeg transfere as etiquetas que conhece</translation>
    </message>
    <message>
        <source>cannot be read as audio</source>
        <translation>não pode ser lido como áudio</translation>
    </message>
    <message>
        <source>no tags to carry over</source>
        <translation>nenhuma etiqueta para transferir</translation>
    </message>
    <message>
        <source>no supported files given</source>
        <translation>nenhum arquivo suportado informado</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Artista do álbum</translation>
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
        <translation>Imagem: %1, %2, %3%4 bytes</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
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
        <translation>o modelo está vazio</translation>
    </message>
    <message>
        <source>the pattern must not begin with &quot;/&quot;</source>
        <translation>o modelo não pode começar com “/”</translation>
    </message>
    <message>
        <source>the pattern must end in a file name, not in &quot;/&quot;</source>
        <translation>o modelo deve terminar com um nome de arquivo, não com “/”</translation>
    </message>
    <message>
        <source>a folder of the pattern is empty or only dots</source>
        <translation>uma pasta do modelo está vazia ou contém só pontos</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Não é possível ler o arquivo: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read at %2: %1.</source>
        <translation>Não é possível ler o arquivo em %2: %1.</translation>
    </message>
    <message>
        <source>It is not an audio file, or not the kind of file its name says.</source>
        <translation>Não é um arquivo de áudio, ou não é do tipo que o nome indica.</translation>
    </message>
    <message>
        <source>It is a folder, a pipe or a device, not a file.</source>
        <translation>É uma pasta, um pipe ou um dispositivo, não um arquivo.</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>Não é possível decodificar o arquivo: %1.</translation>
    </message>
    <message>
        <source>The file is damaged at %1.</source>
        <translation>O arquivo está danificado em %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1.</source>
        <translation>O arquivo está incompleto: termina em %1.</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1 of %2.</source>
        <translation>O arquivo está incompleto: termina em %1 de %2.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n channels; at most eight can be mixed down to stereo.</source>
        <translation>
            <numerusform>O arquivo tem %n canal; no máximo oito podem ser mixados para estéreo.</numerusform>
            <numerusform>O arquivo tem %n canais; no máximo oito podem ser mixados para estéreo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The program %1 was not found; install it, or put it next to Corvantis.</source>
        <translation>O programa %1 não foi encontrado; instale-o ou coloque-o na pasta do Corvantis.</translation>
    </message>
    <message>
        <source>The output folder cannot be written: %1.</source>
        <translation>Não é possível gravar na pasta de destino: %1.</translation>
    </message>
    <message>
        <source>%1 stopped before the end.</source>
        <translation>%1 parou antes do fim.</translation>
    </message>
    <message>
        <source>%2 stopped: %1.</source>
        <translation>%2 parou: %1.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The tags of the MP3 file could not be completed.</source>
        <translation>Não foi possível completar as etiquetas do arquivo MP3.</translation>
    </message>
    <message>
        <source>The MP3 file was not written whole.</source>
        <translation>O arquivo MP3 não foi gravado por inteiro.</translation>
    </message>
    <message>
        <source>The output folder no longer exists.</source>
        <translation>A pasta de destino não existe mais.</translation>
    </message>
    <message>
        <source>It has a sample rate of %1 Hz, which is not audio.</source>
        <translation>O arquivo tem uma taxa de amostragem de %1 Hz, o que não é áudio.</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>O arquivo não tem som.</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>Não é possível ler a pasta: %1.</translation>
    </message>
    <message>
        <source>The image “%1” that the CUE sheet names is missing.</source>
        <translation>A imagem “%1” indicada pela folha CUE não foi encontrada.</translation>
    </message>
</context>
<context>
    <name>PictureType</name>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>File icon</source>
        <translation>Ícone do arquivo</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>Outro ícone de arquivo</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Back cover</source>
        <translation>Contracapa</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>Página do encarte</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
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
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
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
        <translation>Local de gravação</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>Durante a gravação</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>Durante a apresentação</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>Um peixe colorido</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Ilustração</translation>
    </message>
    <message>
        <source>Band logotype</source>
        <translation>Logotipo da banda</translation>
    </message>
    <message>
        <source>Publisher logotype</source>
        <translation>Logotipo da editora</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the settings file %1 is not a regular file; it is ignored.</source>
        <translation>o arquivo de configurações %1 não é um arquivo comum; ele será ignorado.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use corvantis-cli to convert files from a terminal</source>
        <translation>nenhuma tela onde mostrar a janela (nem DISPLAY nem WAYLAND_DISPLAY está definida); use o corvantis-cli para converter arquivos em um terminal</translation>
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
        <translation>Uso: corvantis [ARQUIVO|PASTA]...
Converte arquivos de áudio e vídeo em arquivos MP3, em uma janela.

Cada ARQUIVO é adicionado à lista de arquivos a converter, assim como os
arquivos suportados de cada PASTA. Se a janela já estiver aberta, uma nova
execução passa a ela os seus arquivos: eles entram na lista e a janela vem
para a frente.

  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai
      --         o que vem a seguir são nomes, mesmo que comecem com &apos;-&apos;

Para converter em um terminal, sem janela, use o corvantis-cli.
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
        <translation>variável, qualidade %1</translation>
    </message>
    <message>
        <source>thorough</source>
        <translation>minuciosa</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>next to each file</source>
        <translation>ao lado de cada arquivo</translation>
    </message>
    <message>
        <source>no output folder named</source>
        <translation>nenhuma pasta de destino informada</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>em %1</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <extracomment>The line under the file list: how many files, the encoding, its speed and where the MP3 files go.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source> · named like %1</source>
        <extracomment>The line under the file list goes on with the name the first file gets.</extracomment>
        <translation> · nomes como %1</translation>
    </message>
</context>
<context>
    <name>TConvertCommand</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>A conversão foi concluída com sucesso.</translation>
    </message>
    <message>
        <source>Show Files</source>
        <translation>Mostrar arquivos</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>Alguns arquivos não foram convertidos.</translation>
    </message>
    <message>
        <source>Cannot convert the files.</source>
        <translation>Não é possível converter os arquivos.</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A failed file and its reason, as the details of a summary are copied.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Cannot create the output folder.</source>
        <translation>Não é possível criar a pasta de destino.</translation>
    </message>
    <message>
        <source>Converted: %1. Failed: %2.</source>
        <translation>Convertidos: %1. Com falha: %2.</translation>
    </message>
    <message>
        <source>Converted: %L1. Skipped: %L2. Failed: %L3.</source>
        <translation>Convertidos: %L1. Pulados: %L2. Com falha: %L3.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>Convertidos: %L1, pulados: %L2.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>Convertidos: %L1, pulados: %L2, com falha: %L3.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button of a message that only tells; its mnemonic differs from &quot;Show &amp;Files&quot; and &quot;Show &amp;Details&quot; beside it.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Show &amp;Files</source>
        <translation>Mostrar &amp;arquivos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The MP3 files are in %1</source>
        <translation>Os arquivos MP3 estão em %1</translation>
    </message>
    <message>
        <source>%L1 converted.</source>
        <translation>Convertidos: %L1.</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 failed.</source>
        <translation>Convertidos: %L1, com falha: %L2.</translation>
    </message>
</context>
<context>
    <name>TCueTexts</name>
    <message>
        <source>The CUE sheet cannot be read.</source>
        <translation>Não é possível ler o arquivo CUE.</translation>
    </message>
    <message>
        <source>The CUE sheet names no audio track.</source>
        <translation>O arquivo CUE não indica nenhuma faixa de áudio.</translation>
    </message>
    <message>
        <source>The CUE sheet cannot be opened: %1.</source>
        <translation>Não é possível abrir a folha CUE: %1.</translation>
    </message>
</context>
<context>
    <name>TMP3EncodingSettingsForm</name>
    <message>
        <source>Output &amp;Bitrate</source>
        <translation>&amp;Taxa de bits de saída</translation>
    </message>
    <message>
        <source>MP3 Encoding Settings</source>
        <translation>Configurações de codificação MP3</translation>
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
        <translation>&amp;Usar todos os núcleos para arquivos longos</translation>
    </message>
    <message>
        <source>A long file is cut into pieces that are encoded at once and joined into one MP3 file.</source>
        <translation>Um arquivo longo é dividido em partes que são codificadas ao mesmo tempo e unidas em um único arquivo MP3.</translation>
    </message>
    <message>
        <source>&amp;Constant bitrate (CBR)</source>
        <translation>Taxa de bits &amp;constante (CBR)</translation>
    </message>
    <message>
        <source>B&amp;itrate:</source>
        <translation>Taxa de &amp;bits:</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (VBR)</source>
        <translation>Taxa de bits &amp;variável (VBR)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualidade:</translation>
    </message>
    <message>
        <source>Use the advanced &amp;psychoacoustic model (slower)</source>
        <translation>Usar o modelo &amp;psicoacústico avançado (mais lento)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>Arquivos convertidos &amp;simultaneamente:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files</source>
        <translation>320 kbit/s constantes: a maior taxa de bits do MP3, para o melhor som e os maiores arquivos</translation>
    </message>
    <message>
        <source>The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to about %2 kbit/s at quality 9</source>
        <translation>A taxa de bits acompanha a música: de cerca de %1 kbit/s em média na qualidade 0 até cerca de %2 kbit/s na qualidade 9</translation>
    </message>
    <message>
        <source>About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks</source>
        <translation>Cerca de %1 kbit/s em média; de %2 a %3 kbit/s, conforme a música</translation>
    </message>
    <message>
        <source>When an MP3 file of that name &amp;exists:</source>
        <translation>Se o arquivo MP3 já &amp;existir:</translation>
    </message>
    <message>
        <source>File na&amp;mes:</source>
        <translation>No&amp;mes dos arquivos:</translation>
    </message>
    <message>
        <source>Skipping converts only what is new when the same folders are converted again.</source>
        <translation>Ao pular os arquivos existentes, só o que é novo é convertido quando as mesmas pastas são convertidas de novo.</translation>
    </message>
    <message>
        <source>Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (the file&apos;s own name). &quot;/&quot; makes folders, as in {albumartist}/{album}/{track} {title}; a pattern with folders takes the place of the sub-folders kept from a folder.</source>
        <extracomment>The field names in braces stay as they are: the program knows them so.</extracomment>
        <translation>Campos: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (o próprio nome do arquivo). “/” cria pastas, como em {albumartist}/{album}/{track} {title}; um modelo com pastas substitui as subpastas mantidas de uma pasta adicionada.</translation>
    </message>
    <message>
        <source>Number the new file</source>
        <translation>Numerar o novo arquivo</translation>
    </message>
    <message>
        <source>Skip the source</source>
        <translation>Pular o arquivo de origem</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemplo: %1</translation>
    </message>
    <message>
        <source>This pattern cannot be used: %1.</source>
        <translation>Este modelo não pode ser usado: %1.</translation>
    </message>
    <message>
        <source>The Examples</source>
        <translation>Os Exemplos</translation>
    </message>
    <message>
        <source>First Light</source>
        <translation>Primeira Luz</translation>
    </message>
    <message>
        <source>Morning Song</source>
        <translation>Canção da Manhã</translation>
    </message>
    <message>
        <source>01 morning song</source>
        <translation>01 canção da manhã</translation>
    </message>
    <message>
        <source>&amp;Auto-select (recommended)</source>
        <translation>Selecionar &amp;automaticamente (recomendado)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Files converted at once</source>
        <translation>Arquivos convertidos simultaneamente</translation>
    </message>
    <message>
        <source>&amp;ReplayGain:</source>
        <translation>&amp;ReplayGain:</translation>
    </message>
    <message>
        <source>ReplayGain lets players play every track equally loud. Measured, each MP3 file gets the loudness of its own sound, measured while it is converted, and the files of a folder converted whole also that of the folder as one album; these take the place of the source&apos;s values. The sound of videos is not measured.</source>
        <translation>O ReplayGain permite que os reprodutores toquem todas as faixas no mesmo volume. Medido, cada arquivo MP3 recebe o volume do seu próprio som, medido enquanto é convertido, e os arquivos de uma pasta convertida inteira também o da pasta como um álbum; esses valores substituem os da origem. O som de vídeos não é medido.</translation>
    </message>
    <message>
        <source>Measure while converting</source>
        <translation>Medir durante a conversão</translation>
    </message>
    <message>
        <source>Keep the source&apos;s values</source>
        <translation>Manter os valores da origem</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>All Supported Formats (%1)</source>
        <translation>Todos os formatos suportados (%1)</translation>
    </message>
    <message>
        <source>Add files to convert</source>
        <translation>Adicione os arquivos a converter</translation>
    </message>
    <message>
        <source>You can simply drop files here</source>
        <translation>Basta arrastar os arquivos para cá</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Pasta de destino:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>MP3</source>
        <comment>the end of the convert button&apos;s caption</comment>
        <extracomment>Follows &quot;Convert to &quot; on the convert button.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>A&amp;dd Folder...</source>
        <translation>Adicionar &amp;pasta...</translation>
    </message>
    <message>
        <source>&amp;Include sub-folders</source>
        <translation>&amp;Incluir subpastas</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Con&amp;figurações...</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Output &amp;folder</source>
        <translation>Pasta de &amp;destino</translation>
    </message>
    <message>
        <source>Sa&amp;me</source>
        <translation>Pasta de &amp;origem</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>Ou&amp;tra:</translation>
    </message>
    <message>
        <source>&amp;Convert to </source>
        <extracomment>The convert button&apos;s caption, which &quot;MP3&quot; follows.</extracomment>
        <translation>&amp;Converter para </translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;produzir</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Abrir pasta do arquivo</translation>
    </message>
    <message>
        <source>Fi&amp;les to convert:</source>
        <translation>Arq&amp;uivos para converter:</translation>
    </message>
    <message>
        <source>What Convert will do</source>
        <translation>O que “Converter” fará</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Escolher a pasta de destino</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Arquivos para converter</translation>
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
        <translation>Progresso geral:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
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
        <translation>Progresso geral</translation>
    </message>
    <message>
        <source>Stops the conversion</source>
        <translation>Interrompe a conversão</translation>
    </message>
    <message>
        <source>Overall progress, %1</source>
        <translation>Progresso geral, %1</translation>
    </message>
</context>
<context>
    <name>TSummaryBox</name>
    <message>
        <source>Show &amp;Details</source>
        <extracomment>Opens the table of failed files inside the message. Its mnemonic (Alt+D in English) must differ from the other buttons&apos; of the box.</extracomment>
        <translation>Mostrar &amp;detalhes</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>Arquivos não convertidos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <extracomment>Copies the table of failed files; its mnemonic differs from the box&apos;s other buttons&apos;.</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Cerca de %n minuto restante</numerusform>
            <numerusform>Cerca de %n minutos restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>About an hour left</source>
        <translation>Cerca de uma hora restante</translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>Cerca de %n hora restante</numerusform>
            <numerusform>Cerca de %n horas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About 1 hour and %n minutes left</source>
        <translation>
            <numerusform>Cerca de 1 hora e %n minuto restantes</numerusform>
            <numerusform>Cerca de 1 hora e %n minutos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 hours and %n minutes left</source>
        <translation>
            <numerusform>Cerca de %1 horas e %n minuto restantes</numerusform>
            <numerusform>Cerca de %1 horas e %n minutos restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>A countdown of the time left: minutes and seconds, &quot;0:45&quot;.</extracomment>
        <translation>%1:%2 restantes</translation>
    </message>
</context>
</TS>
