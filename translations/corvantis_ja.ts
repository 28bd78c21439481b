<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>ArtWork</name>
    <message>
        <source>Audio and video to MP3</source>
        <translation>オーディオとビデオをMP3に</translation>
    </message>
</context>
<context>
    <name>AudioLibrary</name>
    <message>
        <source>no SoundFont for MIDI files could be loaded</source>
        <translation>MIDIファイル用のSoundFontを読み込めませんでした</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it would play for more than six hours</source>
        <translation>再生時間が6時間を超えます</translation>
    </message>
    <message>
        <source>no decoder for its kind of sound</source>
        <translation>この種類の音声に対応するデコーダーがありません</translation>
    </message>
    <message>
        <source>the file cannot be positioned</source>
        <translation>ファイル内の位置を移動できません</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The file could not be converted.</source>
        <translation>ファイルを変換できませんでした。</translation>
    </message>
    <message>
        <source>An unexpected error stopped the conversion.</source>
        <translation>予期しないエラーにより変換が中止されました。</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>choose only one of --auto, --cbr and --vbr</source>
        <translation>--auto、--cbr、--vbrのうち1つだけを指定してください</translation>
    </message>
    <message>
        <source>--cbr takes one of the MP3 bitrates %1 (kbit/s), not &quot;%2&quot;</source>
        <translation>--cbrの値「%2」は使えません。MP3のビットレート%1（kbit/s）のいずれかを指定してください</translation>
    </message>
    <message>
        <extracomment>The first argument is the option as given, the second the options it could stand for.</extracomment>
        <source>option %1 is ambiguous: it could be %2</source>
        <translation>オプション「%1」はあいまいです（%2のいずれかです）</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>オプション「%1」には値を指定できません</translation>
    </message>
    <message>
        <source>--vbr takes a quality from 0 (best) to 9, not &quot;%1&quot;</source>
        <translation>--vbrの値「%1」は使えません。品質は0（最高）～9で指定してください</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobsの値「%2」は使えません。1～%1の数を指定してください</translation>
    </message>
    <message>
        <source>the output folder must not be empty</source>
        <translation>出力フォルダーを空にすることはできません</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>ファイルまたはフォルダーが指定されていません</translation>
    </message>
    <message>
        <source>Try &apos;corvantis-cli --help&apos; for more information.</source>
        <translation>詳しくは「corvantis-cli --help」を実行してください。</translation>
    </message>
    <message>
        <source>--existing takes &quot;number&quot; or &quot;skip&quot;, not &quot;%1&quot;</source>
        <translation>--existingの値「%1」は使えません。「number」か「skip」を指定してください</translation>
    </message>
    <message>
        <source>--name takes a pattern such as &quot;{artist}/{album}/{track} {title}&quot;; &quot;%1&quot; is not one: %2</source>
        <extracomment>The first argument is the pattern given, the second what is wrong with it.</extracomment>
        <translation>--nameには「{artist}/{album}/{track} {title}」のようなパターンを指定してください。「%1」はパターンとして使えません（%2）</translation>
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
        <translation>使い方: corvantis-cli [オプション] ファイル|フォルダー...

オーディオファイルとビデオファイルをMP3ファイルに変換します。フォルダーを
指定すると、その直下にある対応ファイル（隠しファイルを除く）が対象になり、
-rを付けるとサブフォルダー内のファイルも対象になります。各MP3ファイルは
元のファイルと同じ場所に、または-oで指定したフォルダー内の、元のファイルが
指定フォルダーの下で置かれていたのと同じサブフォルダーに作られます。
既存のファイルが上書きされることはありません。新しいファイルには
「song (2).mp3」のように番号が付きます。--existing skipを指定すると、
その元のファイルはスキップされます。

対応ファイル: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4 .m4v .wma
  .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta .mka .ac3
  .eac3 .dts .caf .au .amr .m4r .voc .ra、トラッカーモジュール .mod .xm .it
  .s3m、およびビデオ .avi .mkv .mov .webm .mpg .mpeg .flv .rm .rmvb .3gp
  .ts .m2ts .mts .vob .ogv .divx .f4v の音声、CUEシート .cue

オプション（エンコードのオプションはこの実行にだけ適用されます。指定しない
場合はCorvantisのウィンドウで保存された設定が使われます）:
  -o, --output DIR  MP3ファイルをDIRに書き込む（なければ作成）
  -r, --recursive   サブフォルダー内のファイルも対象にし、DIRの下に
                    フォルダー構成を再現する（隠しフォルダーとフォルダーへの
                    リンクは対象外）
  -j, --jobs N      N個のファイルを同時に変換する（1～32。既定値: 保存
                    された設定、なければプロセッサーのコアごとに1つ）
  --split           長いファイルにすべてのコアを使う: 残りのファイルが
                    ジョブ数より少なくなると、長いファイルを分割して同時に
                    エンコードし、1つのMP3ファイルに結合する（保存された
                    設定で無効にしていなければ既定）
  --no-split        各ファイルを1つのエンコーダープロセスでエンコードする
  --existing number|skip
                    元のファイルの名前のMP3ファイルが既にあるとき: 新しい
                    ファイルに番号を付ける（保存された設定で変えていなければ
                    既定）か、元のファイルをスキップする。スキップにすると、
                    ライブラリをもう一度変換したときに新しいものだけが
                    変換される
  --name PATTERN    タグからMP3ファイルの名前を付ける。フィールドは
                    {artist} {albumartist} {album} {title} {track}
                    {track:N} {disc} {year} {genre} {name}（元のファイルの
                    名前）、「/」でフォルダー。例:
                    「{albumartist}/{album}/{track} {title}」。FAT、NTFS、
                    Windowsで使えない文字は「_」になる。「/」を含む
                    パターンは、-rで再現するサブフォルダーの代わりになる。
                    既定値: 保存された設定、なければ「{name}」（元のファイル
                    自体の名前）
  --auto            320 kbit/s固定
  --cbr KBPS        KBPS kbit/sの固定ビットレート。MP3のビットレート
                    8、16、24、32、40、48、56、64、80、96、112、128、
                    144、160、192、224、256、320のいずれか
  --vbr QUALITY     品質QUALITYの可変ビットレート。0（最高）～9（最小）
  --fast            時間のかかる高精度のエンコード処理を省く
  --replaygain measure|keep|none
                    MP3ファイルのReplayGain: 変換しながら各ファイルの音量を測る
                    （フォルダーのファイルがすべて変換されるときは、そのフォル
                    ダー全体も。保存された設定がなければこれが既定）、元の値を
                    保つ、または何も書かない
  --show-tags       何も変換せず、各ファイルの種類と、変換でMP3ファイルに
                    引き継がれるタグを表示する
  --porcelain       スクリプト用: ファイルごとに翻訳されない1行を出力し、
                    項目はタブで区切る。「converted 元 MP3」、
                    「skipped 元 MP3」または「failed 元 KIND REASON」
                    （KINDはnotaudioやcutshortなどの語、REASONは英語の
                    文）。進行状況と集計は出力しない
  -h, --help        このヘルプを表示して終了する
  --version         バージョンを表示して終了する
  --                これ以降の引数はすべてファイルまたはフォルダー
短いオプションはまとめて指定でき（-rj4）、長いオプションは他と区別できる
範囲で先頭部分に省略できます（--jo 2）。

端末では、処理中の各ファイルに1行、バッチ全体に1行（残り時間付き）で
進行状況を表示します。それ以外の場合や、カーソルを移動できない端末
（TERMが未設定かdumb）では、ファイルが終わるたびに終わった順で1行ずつ
表示します。
Ctrl+Cで変換を安全にキャンセルできます。

終了ステータス: 0 すべてのファイルを変換またはスキップした、1 一部または
すべてのファイルが失敗した（または変換するものがなかった）、2 使い方の誤り、
130 キャンセルした。
</translation>
    </message>
    <message>
        <source>the saved file-name pattern is not valid; the files keep their names</source>
        <translation>保存されているファイル名のパターンが無効です。ファイル名は元のままになります</translation>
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
CUEシート: .cueファイルは、それが示すアルバムイメージの各トラックを表します。
各トラックはシートの示す位置で切り出された1つのMP3ファイルになり、シートの
タグが付き、--nameで別の指定がない限り「{track} {title}」と名付けられます。
イメージ自体は変換されません。シートを含むFLACファイルも、そのトラックを
表します。
</translation>
    </message>
    <message>
        <source>--replaygain takes &quot;measure&quot;, &quot;keep&quot; or &quot;none&quot;, not &quot;%1&quot;</source>
        <translation>--replaygainの値「%1」は使えません。「measure」「keep」「none」のいずれかを指定してください</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>%1: no supported files in this folder</source>
        <translation>%1: このフォルダーには対応ファイルがありません</translation>
    </message>
    <message>
        <source>%1: passed over, not a supported file type</source>
        <translation>%1: 対象外です（対応していないファイル形式）</translation>
    </message>
    <message>
        <source>%1: passed over, it is the output folder or lies in it</source>
        <translation>%1: 対象外です（出力フォルダーそのもの、またはその中にあります）</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1件のファイル</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n件のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>overall %1%</source>
        <translation>全体%1%</translation>
    </message>
    <message>
        <source>converted: %1 -&gt; %2</source>
        <translation>変換済み: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>失敗: %1: %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 of %2 converted.</source>
        <translation>キャンセルしました。%2のうち%1件を変換しました。</translation>
    </message>
    <message>
        <source>All %1 converted.</source>
        <translation>%1をすべて変換しました。</translation>
    </message>
    <message>
        <source>%1 of %2 converted, %3 failed.</source>
        <translation>%2のうち%1件を変換し、%3件が失敗しました。</translation>
    </message>
    <message>
        <source>nothing to convert</source>
        <translation>変換するものがありません</translation>
    </message>
    <message>
        <source>cannot create the output folder %1: %2</source>
        <translation>出力フォルダー「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>skipped: %1: %2 exists</source>
        <translation>スキップ: %1: %2が既にあります</translation>
    </message>
    <message>
        <source>Cancelled: %L1 converted, %L2 skipped.</source>
        <translation>キャンセルしました。%L1件を変換、%L2件をスキップしました。</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>%L1件を変換、%L2件をスキップしました。</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>%L1件を変換、%L2件をスキップ、%L3件が失敗しました。</translation>
    </message>
</context>
<context>
    <name>CliTags</name>
    <message>
        <source>other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Year: %1</source>
        <translation>年: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Track: %1/%2</source>
        <translation>トラック: %1/%2</translation>
    </message>
    <message>
        <source>Track: %1</source>
        <translation>トラック: %1</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>作曲者</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>発行元</translation>
    </message>
    <message>
        <source>video: ffmpeg carries over the tags it knows</source>
        <translation>ビデオ: ffmpegが認識できるタグを引き継ぎます</translation>
    </message>
    <message>
        <source>cannot be read as audio</source>
        <translation>オーディオとして読み込めません</translation>
    </message>
    <message>
        <source>no tags to carry over</source>
        <translation>引き継ぐタグがありません</translation>
    </message>
    <message>
        <source>no supported files given</source>
        <translation>対応ファイルが指定されていません</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>アルバムアーティスト</translation>
    </message>
    <message>
        <source>Disc: %1/%2</source>
        <translation>ディスク: %1/%2</translation>
    </message>
    <message>
        <source>Disc: %1</source>
        <translation>ディスク: %1</translation>
    </message>
    <message>
        <source>Picture: %1, %2, %3%4 bytes</source>
        <extracomment>The picture&apos;s type, its MIME type, &quot;width x height, &quot; (or nothing), its size.</extracomment>
        <translation>画像: %1, %2, %3%4バイト</translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1チャンネル</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%nチャンネル</numerusform>
        </translation>
    </message>
    <message>
        <source>type: %1, %2 Hz, %3</source>
        <extracomment>The type of file, its sample rate, its number of channels (&quot;2 channels&quot;).</extracomment>
        <translation>種類: %1, %2 Hz, %3</translation>
    </message>
</context>
<context>
    <name>DestinationNames</name>
    <message>
        <source>the pattern is empty</source>
        <translation>パターンが空です</translation>
    </message>
    <message>
        <source>the pattern must not begin with &quot;/&quot;</source>
        <translation>パターンは「/」で始められません</translation>
    </message>
    <message>
        <source>the pattern must end in a file name, not in &quot;/&quot;</source>
        <translation>パターンの最後は「/」ではなくファイル名にしてください</translation>
    </message>
    <message>
        <source>a folder of the pattern is empty or only dots</source>
        <translation>パターン内のフォルダー名が空か、ドットだけです</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>ファイルを読み込めません（%1）。</translation>
    </message>
    <message>
        <source>The file cannot be read at %2: %1.</source>
        <translation>%2の位置でファイルを読み込めません（%1）。</translation>
    </message>
    <message>
        <source>It is not an audio file, or not the kind of file its name says.</source>
        <translation>オーディオファイルではないか、名前が示す種類のファイルではありません。</translation>
    </message>
    <message>
        <source>It is a folder, a pipe or a device, not a file.</source>
        <translation>フォルダー、パイプ、デバイスのいずれかで、ファイルではありません。</translation>
    </message>
    <message>
        <source>It cannot be decoded: %1.</source>
        <translation>デコードできません（%1）。</translation>
    </message>
    <message>
        <source>The file is damaged at %1.</source>
        <translation>ファイルが%1の位置で壊れています。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1.</source>
        <translation>ファイルが途中で切れています（%1で終わっています）。</translation>
    </message>
    <message>
        <source>The file is cut short: it ends at %1 of %2.</source>
        <translation>ファイルが途中で切れています（%2のうち%1で終わっています）。</translation>
    </message>
    <message numerus="yes">
        <source>It has %n channels; at most eight can be mixed down to stereo.</source>
        <translation>
            <numerusform>%nチャンネルあります。ステレオにダウンミックスできるのは8チャンネルまでです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The program %1 was not found; install it, or put it next to Corvantis.</source>
        <translation>プログラム%1が見つかりません。インストールするか、Corvantisと同じフォルダーに置いてください。</translation>
    </message>
    <message>
        <source>The output folder cannot be written: %1.</source>
        <translation>出力フォルダーに書き込めません（%1）。</translation>
    </message>
    <message>
        <source>%1 stopped before the end.</source>
        <translation>%1が途中で停止しました。</translation>
    </message>
    <message>
        <source>%2 stopped: %1.</source>
        <translation>%2が停止しました（%1）。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>The tags of the MP3 file could not be completed.</source>
        <translation>MP3ファイルのタグを補完できませんでした。</translation>
    </message>
    <message>
        <source>The MP3 file was not written whole.</source>
        <translation>MP3ファイルを最後まで書き込めませんでした。</translation>
    </message>
    <message>
        <source>The output folder no longer exists.</source>
        <translation>出力フォルダーがなくなりました。</translation>
    </message>
    <message>
        <source>It has a sample rate of %1 Hz, which is not audio.</source>
        <translation>サンプリングレートが%1 Hzで、オーディオではありません。</translation>
    </message>
    <message>
        <source>It has no sound.</source>
        <translation>音声が含まれていません。</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>フォルダーを読み込めません（%1）。</translation>
    </message>
    <message>
        <source>The image “%1” that the CUE sheet names is missing.</source>
        <translation>CUEシートが示すイメージ「%1」が見つかりません。</translation>
    </message>
</context>
<context>
    <name>PictureType</name>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>File icon</source>
        <translation>ファイルアイコン</translation>
    </message>
    <message>
        <source>Other file icon</source>
        <translation>その他のファイルアイコン</translation>
    </message>
    <message>
        <source>Front cover</source>
        <translation>表紙</translation>
    </message>
    <message>
        <source>Back cover</source>
        <translation>裏表紙</translation>
    </message>
    <message>
        <source>Leaflet page</source>
        <translation>リーフレット</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Lead artist</source>
        <translation>メインアーティスト</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Conductor</source>
        <translation>指揮者</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>作曲者</translation>
    </message>
    <message>
        <source>Lyricist</source>
        <translation>作詞者</translation>
    </message>
    <message>
        <source>Recording location</source>
        <translation>録音場所</translation>
    </message>
    <message>
        <source>During recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>During performance</source>
        <translation>演奏中</translation>
    </message>
    <message>
        <source>Screen capture</source>
        <translation>画面キャプチャ</translation>
    </message>
    <message>
        <source>A bright coloured fish</source>
        <translation>色鮮やかな魚</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>イラスト</translation>
    </message>
    <message>
        <source>Band logotype</source>
        <translation>バンドのロゴ</translation>
    </message>
    <message>
        <source>Publisher logotype</source>
        <translation>発行元のロゴ</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the settings file %1 is not a regular file; it is ignored.</source>
        <translation>設定ファイル%1は通常のファイルではないため、無視します。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); use corvantis-cli to convert files from a terminal</source>
        <translation>ウィンドウを表示するディスプレイがありません（DISPLAYもWAYLAND_DISPLAYも設定されていません）。端末からファイルを変換するにはcorvantis-cliを使ってください</translation>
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
        <translation>使い方: corvantis [ファイル|フォルダー]...
オーディオファイルとビデオファイルを、ウィンドウでMP3ファイルに変換します。

各ファイルと、各フォルダー内の対応ファイルを、変換するファイルの一覧に
追加します。ウィンドウが既に開いているときにもう一度起動すると、その
ファイルは開いているウィンドウの一覧に加わり、ウィンドウが前面に出ます。

  -h, --help     このヘルプを表示して終了する
      --version  バージョンを表示して終了する
      --         これ以降は「-」で始まっていても名前として扱う

ウィンドウを使わずに端末から変換するには、corvantis-cliを使ってください。
</translation>
    </message>
</context>
<context>
    <name>TConversionSummary</name>
    <message>
        <source>%1 kbit/s constant</source>
        <translation>%1 kbit/s固定</translation>
    </message>
    <message>
        <source>variable, quality %1</source>
        <translation>可変、品質%1</translation>
    </message>
    <message>
        <source>thorough</source>
        <translation>高精度</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>next to each file</source>
        <translation>各ファイルと同じフォルダー</translation>
    </message>
    <message>
        <source>no output folder named</source>
        <translation>出力フォルダー未指定</translation>
    </message>
    <message>
        <source>into %1</source>
        <translation>%1へ出力</translation>
    </message>
    <message>
        <source>%1 · %2 · %3 · %4</source>
        <extracomment>The line under the file list: how many files, the encoding, its speed and where the MP3 files go.</extracomment>
        <translation>%1 · %2 · %3 · %4</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1件のファイル</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n件のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source> · named like %1</source>
        <extracomment>The line under the file list goes on with the name the first file gets.</extracomment>
        <translation> · 名前の例：%1</translation>
    </message>
</context>
<context>
    <name>TConvertCommand</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>変換が完了しました。</translation>
    </message>
    <message>
        <source>Show Files</source>
        <translation>ファイルを表示</translation>
    </message>
    <message>
        <source>Some files were not converted.</source>
        <translation>一部のファイルは変換されませんでした。</translation>
    </message>
    <message>
        <source>Cannot convert the files.</source>
        <translation>ファイルを変換できません。</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A failed file and its reason, as the details of a summary are copied.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Cannot create the output folder.</source>
        <translation>出力フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Converted: %1. Failed: %2.</source>
        <translation>変換済み%1件、失敗%2件。</translation>
    </message>
    <message>
        <source>Converted: %L1. Skipped: %L2. Failed: %L3.</source>
        <translation>変換済み%L1件、スキップ%L2件、失敗%L3件。</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped.</source>
        <translation>%L1件を変換、%L2件をスキップしました。</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 skipped, %L3 failed.</source>
        <translation>%L1件を変換、%L2件をスキップ、%L3件が失敗しました。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button of a message that only tells; its mnemonic differs from &quot;Show &amp;Files&quot; and &quot;Show &amp;Details&quot; beside it.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Show &amp;Files</source>
        <translation>ファイルを表示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>The MP3 files are in %1</source>
        <translation>MP3ファイルの保存先：%1</translation>
    </message>
    <message>
        <source>%L1 converted.</source>
        <translation>%L1件を変換しました。</translation>
    </message>
    <message>
        <source>%L1 converted, %L2 failed.</source>
        <translation>%L1件を変換、%L2件が失敗しました。</translation>
    </message>
</context>
<context>
    <name>TCueTexts</name>
    <message>
        <source>The CUE sheet cannot be read.</source>
        <translation>CUEシートを読み込めません。</translation>
    </message>
    <message>
        <source>The CUE sheet names no audio track.</source>
        <translation>CUEシートにオーディオトラックがありません。</translation>
    </message>
    <message>
        <source>The CUE sheet cannot be opened: %1.</source>
        <translation>CUEシートを開けません: %1。</translation>
    </message>
</context>
<context>
    <name>TMP3EncodingSettingsForm</name>
    <message>
        <source>Output &amp;Bitrate</source>
        <translation>出力ビットレート(&amp;B)</translation>
    </message>
    <message>
        <source>MP3 Encoding Settings</source>
        <translation>MP3エンコード設定</translation>
    </message>
    <message>
        <source>%1 (Highest)</source>
        <translation>%1（最高）</translation>
    </message>
    <message>
        <source>%1 (Lowest)</source>
        <translation>%1（最低）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>The number of files converted at once when it is one per processor core.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>&amp;Use every core for long files</source>
        <translation>長いファイルにはすべてのコアを使う(&amp;U)</translation>
    </message>
    <message>
        <source>A long file is cut into pieces that are encoded at once and joined into one MP3 file.</source>
        <translation>長いファイルを分割して同時にエンコードし、1つのMP3ファイルに結合します。</translation>
    </message>
    <message>
        <source>&amp;Constant bitrate (CBR)</source>
        <translation>固定ビットレート（CBR）(&amp;C)</translation>
    </message>
    <message>
        <source>B&amp;itrate:</source>
        <translation>ビットレート(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Variable bitrate (VBR)</source>
        <translation>可変ビットレート（VBR）(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>品質(&amp;Q):</translation>
    </message>
    <message>
        <source>Use the advanced &amp;psychoacoustic model (slower)</source>
        <translation>高度な心理音響モデルを使う（低速）(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Files converted at once:</source>
        <translation>同時に変換するファイル数(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>キャンセル(&amp;N)</translation>
    </message>
    <message>
        <source>Constant 320 kbit/s: the highest bitrate of MP3, for the best sound and the largest files</source>
        <translation>320 kbit/s固定：MP3の最高ビットレートで、音質は最高、ファイルは最大になります</translation>
    </message>
    <message>
        <source>The bitrate follows the music: from about %1 kbit/s on average at quality 0 down to about %2 kbit/s at quality 9</source>
        <translation>ビットレートは音楽に合わせて変わります：品質0で平均約%1 kbit/s、品質9で約%2 kbit/s</translation>
    </message>
    <message>
        <source>About %1 kbit/s on average; %2 to %3 kbit/s, as the music asks</source>
        <translation>平均約%1 kbit/s。音楽に応じて%2～%3 kbit/s</translation>
    </message>
    <message>
        <source>When an MP3 file of that name &amp;exists:</source>
        <translation>同名のMP3ファイルがあるとき(&amp;E):</translation>
    </message>
    <message>
        <source>File na&amp;mes:</source>
        <translation>ファイル名(&amp;M):</translation>
    </message>
    <message>
        <source>Skipping converts only what is new when the same folders are converted again.</source>
        <translation>スキップにすると、同じフォルダーをもう一度変換したときに新しいファイルだけが変換されます。</translation>
    </message>
    <message>
        <source>Fields: {artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name} (the file&apos;s own name). &quot;/&quot; makes folders, as in {albumartist}/{album}/{track} {title}; a pattern with folders takes the place of the sub-folders kept from a folder.</source>
        <extracomment>The field names in braces stay as they are: the program knows them so.</extracomment>
        <translation>フィールド：{artist} {albumartist} {album} {title} {track} {track:3} {disc} {year} {genre} {name}（ファイル自体の名前）。「/」でフォルダーを作ります（例：{albumartist}/{album}/{track} {title}）。フォルダーを含むパターンは、フォルダーから引き継ぐサブフォルダーの代わりになります。</translation>
    </message>
    <message>
        <source>Number the new file</source>
        <translation>新しいファイルに番号を付ける</translation>
    </message>
    <message>
        <source>Skip the source</source>
        <translation>元のファイルをスキップする</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>例：%1</translation>
    </message>
    <message>
        <source>This pattern cannot be used: %1.</source>
        <translation>このパターンは使えません：%1。</translation>
    </message>
    <message>
        <source>The Examples</source>
        <translation>ザ・エグザンプルズ</translation>
    </message>
    <message>
        <source>First Light</source>
        <translation>夜明けの光</translation>
    </message>
    <message>
        <source>Morning Song</source>
        <translation>朝の歌</translation>
    </message>
    <message>
        <source>01 morning song</source>
        <translation>01 朝の歌</translation>
    </message>
    <message>
        <source>&amp;Auto-select (recommended)</source>
        <translation>自動選択（推奨）(&amp;A)</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Files converted at once</source>
        <translation>同時に変換するファイル数</translation>
    </message>
    <message>
        <source>&amp;ReplayGain:</source>
        <translation>ReplayGain(&amp;R):</translation>
    </message>
    <message>
        <source>ReplayGain lets players play every track equally loud. Measured, each MP3 file gets the loudness of its own sound, measured while it is converted, and the files of a folder converted whole also that of the folder as one album; these take the place of the source&apos;s values. The sound of videos is not measured.</source>
        <translation>ReplayGainを使うと、プレーヤーはどのトラックも同じ音量で再生できます。測定すると、各MP3ファイルには変換中に測った自身の音の音量が記録され、まとめて変換されたフォルダーのファイルにはフォルダー全体をアルバムとした音量も記録されます。これらは元の値に置き換わります。動画の音声は測定しません。</translation>
    </message>
    <message>
        <source>Measure while converting</source>
        <translation>変換しながら測定</translation>
    </message>
    <message>
        <source>Keep the source&apos;s values</source>
        <translation>元の値を保つ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>All Supported Formats (%1)</source>
        <translation>対応しているすべての形式 (%1)</translation>
    </message>
    <message>
        <source>Add files to convert</source>
        <translation>変換するファイルを追加してください</translation>
    </message>
    <message>
        <source>You can simply drop files here</source>
        <translation>ここにファイルをドロップすることもできます</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>出力フォルダー:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>MP3</source>
        <comment>the end of the convert button&apos;s caption</comment>
        <extracomment>Follows &quot;Convert to &quot; on the convert button.</extracomment>
        <translation>に変換(&amp;C)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>A&amp;dd Folder...</source>
        <translation>フォルダーを追加(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Include sub-folders</source>
        <translation>サブフォルダーも含める(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>設定(&amp;S)...</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>バージョン情報(&amp;B)</translation>
    </message>
    <message>
        <source>Output &amp;folder</source>
        <translation>出力フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>Sa&amp;me</source>
        <translation>元のフォルダー(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Other:</source>
        <translation>その他(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Convert to </source>
        <extracomment>The convert button&apos;s caption, which &quot;MP3&quot; follows.</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>ファイルのあるフォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Fi&amp;les to convert:</source>
        <translation>変換するファイル(&amp;L):</translation>
    </message>
    <message>
        <source>What Convert will do</source>
        <translation>「変換」で行われる処理</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>変換するファイル</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>%s (%d of %d):</source>
        <translation>%s（%d/%d）:</translation>
    </message>
    <message>
        <source>Overall progress:</source>
        <translation>全体の進行状況:</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of the bar of a file in hand: its name and how far it has got.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>Stops the conversion</source>
        <translation>変換を中止します</translation>
    </message>
    <message>
        <source>Overall progress, %1</source>
        <translation>全体の進行状況、%1</translation>
    </message>
</context>
<context>
    <name>TSummaryBox</name>
    <message>
        <source>Show &amp;Details</source>
        <extracomment>Opens the table of failed files inside the message. Its mnemonic (Alt+D in English) must differ from the other buttons&apos; of the box.</extracomment>
        <translation>詳細を表示(&amp;D)</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>変換されなかったファイル</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <extracomment>Copies the table of failed files; its mnemonic differs from the box&apos;s other buttons&apos;.</extracomment>
        <translation>コピー(&amp;P)</translation>
    </message>
</context>
<context>
    <name>TimeLeft</name>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>残り約%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>About an hour left</source>
        <translation>残り約1時間</translation>
    </message>
    <message numerus="yes">
        <source>About %n hours left</source>
        <translation>
            <numerusform>残り約%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About 1 hour and %n minutes left</source>
        <translation>
            <numerusform>残り約1時間%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 hours and %n minutes left</source>
        <translation>
            <numerusform>残り約%1時間%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <extracomment>A countdown of the time left: minutes and seconds, &quot;0:45&quot;.</extracomment>
        <translation>残り%1:%2</translation>
    </message>
</context>
</TS>
