<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>A bell clock for mindful days.</source>
        <translation>マインドフルな一日のための鐘の時計。</translation>
    </message>
    <message>
        <source>It rings on the hour, on the quarters or at random moments, and times your sitting and walking.</source>
        <translation>毎正時、15分ごと、またはランダムな時刻に鐘を鳴らし、座る瞑想と歩く瞑想の時間を計ります。</translation>
    </message>
    <message>
        <source>The default bell sound is a meditation bell, with a small awakening tap at the start.  When it rings, focus on the sound of the bell until you can no longer hear it.  Take that moment to step out of the rush of daily life...breathe, smile.</source>
        <translation>既定の鐘の音は瞑想用の鐘で、始めに小さな目覚めの音が入ります。鐘が鳴ったら、聞こえなくなるまでその音に意識を向けてください。慌ただしい日常から一歩離れるひとときに……呼吸して、微笑んで。</translation>
    </message>
    <message>
        <source>The meditation timer starts with three sounds of the bell.  After the sitting time, it rings once more for stretching, then after a minute two small chimes indicate to stand and start walking.  Finally, two small chimes indicate the end of the meditation.</source>
        <translation>瞑想タイマーは鐘を三回鳴らして始まります。座る時間が終わるとストレッチのためにもう一度鳴り、その一分後に小さな鐘が二回鳴って、立ち上がって歩き始める合図をします。最後に小さな鐘が二回鳴って瞑想の終わりを告げます。</translation>
    </message>
    <message>
        <source>There is a pause until the top of the minute before the first bell chimes. Selecting the &apos;Multiple Sittings&apos; checkbox will cause the meditation timer to loop until you hit the Stop button.</source>
        <translation>最初の鐘は、次の分の始まりまで待ってから鳴ります。「繰り返し座る」にチェックを入れると、停止ボタンを押すまで瞑想タイマーが繰り返されます。</translation>
    </message>
    <message>
        <source>You may want to adjust the volume of your computer to keep the bells from startling you or visitors.  Right-clicking on the icon in the system tray will allow you to either exit the program one time, or to remove it until it is run again.</source>
        <translation>鐘の音で自分や来客が驚かないよう、コンピューターの音量を調整するとよいでしょう。システムトレイのアイコンを右クリックすると、プログラムを今回だけ終了するか、次に起動するまで削除することができます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>バージョン = %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>プログラムの名前とバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE (de, fr, pt_BR, en...) instead of the desktop&apos;s language.</source>
        <translation>デスクトップの言語の代わりに、指定した言語 (de、fr、pt_BR、en など) で表示します。</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>%1: a bell clock in the system tray for mindful days.
It takes no arguments; a second start shows the running clock.</source>
        <translation>%1: マインドフルな一日のための、システムトレイの鐘の時計。
引数は取りません。もう一度起動すると、実行中の時計が表示されます。</translation>
    </message>
    <message>
        <source>%1: cannot connect to a display</source>
        <translation>%1: ディスプレイに接続できません</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For 1 hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>For 3 hours</source>
        <translation>3時間</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>明日まで</translation>
    </message>
    <message>
        <source>Pause bells</source>
        <translation>鐘を一時停止</translation>
    </message>
    <message>
        <source>Resume bells</source>
        <translation>鐘を再開</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to hold the single-instance lock</source>
        <translation>多重起動防止のロックを置く実行時フォルダー (XDG_RUNTIME_DIR) がありません</translation>
    </message>
    <message>
        <source>cannot create the single-instance lock %1: %2</source>
        <translation>多重起動防止のロック %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>cannot take over the single-instance lock %1</source>
        <translation>多重起動防止のロック %1 を引き継げません</translation>
    </message>
    <message>
        <source>nothing answers at %1</source>
        <translation>%1 で応答がありません</translation>
    </message>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to reach it in</source>
        <translation>接続先を探す実行時フォルダー (XDG_RUNTIME_DIR) がありません</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを設定できませんでした</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」のデータ型が無効です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as settings (over %2 KB)</source>
        <translation>「%1」は大きすぎるため、設定として読み込めません (%2 KB 超)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数ではありません</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>MCI デバイスが開かれていません</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 runs without its single-instance guard: %2</source>
        <translation>%1 は多重起動の防止なしで動作しています: %2</translation>
    </message>
    <message>
        <source>%1 is already running but could not be asked to show itself: %2</source>
        <translation>%1 はすでに実行中ですが、表示するよう要求できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>quiet</name>
    <message>
        <source>Bells paused until %1</source>
        <translation>%1 まで鐘を一時停止中</translation>
    </message>
</context>
</TS>
