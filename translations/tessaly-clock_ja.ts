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
        <source>Version = %1</source>
        <translation>バージョン = %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>BellClock</name>
    <message>
        <source>Meditation: sitting</source>
        <translation>瞑想：座る</translation>
    </message>
    <message>
        <source>Meditation: stretching</source>
        <translation>瞑想：ストレッチ</translation>
    </message>
    <message>
        <source>Meditation: walking</source>
        <translation>瞑想：歩く</translation>
    </message>
    <message>
        <source>Meditation: end</source>
        <translation>瞑想：終わり</translation>
    </message>
    <message>
        <source>Bell at %1</source>
        <translation>%1 の鐘</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Bells</source>
        <translation>鐘</translation>
    </message>
    <message>
        <source>Taps and strikes</source>
        <translation>打ち始めと時打ち</translation>
    </message>
    <message>
        <source>Choose Principle Sound</source>
        <translation>主な鐘の音を選ぶ</translation>
    </message>
    <message>
        <source>Choose 15 Minute Sound</source>
        <translation>15 分の鐘の音を選ぶ</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>停止(&amp;P)</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>開始(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Sitting Time: %1</source>
        <translation>座る時間(&amp;S): %1</translation>
    </message>
    <message>
        <source>Wal&amp;king Time: %1</source>
        <translation>歩行時間(&amp;K): %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sittings...</source>
        <translation>座る記録(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Click Go to preview sound</source>
        <translation>再生をクリックすると音を試聴できます</translation>
    </message>
    <message>
        <source>H&amp;ourly</source>
        <translation>毎時(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>15 分ごと(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;Westminster Chimes</source>
        <translation>ウェストミンスター(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>ランダム(&amp;R)</translation>
    </message>
    <message>
        <source>Select mode you would like clock to use</source>
        <translation>時計の鳴らし方を選びます</translation>
    </message>
    <message>
        <source>Bell mode</source>
        <translation>鐘のモード</translation>
    </message>
    <message>
        <source>Average number of times clock will ring in 8 hours</source>
        <translation>8 時間に時計が鳴る平均回数</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>1 日の回数</translation>
    </message>
    <message>
        <source>Times Per &amp;Day</source>
        <translation>1 日の回数(&amp;D)</translation>
    </message>
    <message>
        <source>This sound rings each hour</source>
        <translation>この音が毎時に鳴ります</translation>
    </message>
    <message>
        <source>Double Click to select a different sound file</source>
        <translation>ダブルクリックで別の音声ファイルを選びます</translation>
    </message>
    <message>
        <source>Main bell sound file</source>
        <translation>主な鐘の音声ファイル</translation>
    </message>
    <message>
        <source>Main &amp;Bell</source>
        <translation>鐘(&amp;B)</translation>
    </message>
    <message>
        <source>Play the main bell</source>
        <translation>主な鐘を再生</translation>
    </message>
    <message>
        <source>Stop the main bell</source>
        <translation>主な鐘を停止</translation>
    </message>
    <message>
        <source>This sound rings each 15 minutes</source>
        <translation>この音が 15 分ごとに鳴ります</translation>
    </message>
    <message>
        <source>Quarter bell sound file</source>
        <translation>15 分の鐘の音声ファイル</translation>
    </message>
    <message>
        <source>&amp;Quarters</source>
        <translation>15 分(&amp;Q)</translation>
    </message>
    <message>
        <source>Play the quarter bell</source>
        <translation>15 分の鐘を再生</translation>
    </message>
    <message>
        <source>Stop the quarter bell</source>
        <translation>15 分の鐘を停止</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>チャイム</translation>
    </message>
    <message>
        <source>This mode rings like a standard chiming clock</source>
        <translation>このモードでは一般的なチャイム時計のように鳴ります</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>テスト(&amp;T)</translation>
    </message>
    <message>
        <source>Click to test Winchester mode</source>
        <translation>クリックしてウェストミンスターの鐘を試します</translation>
    </message>
    <message>
        <source>This timer will ring bells to start meditation, transition to walking or resting, then resume daily activity</source>
        <translation>瞑想の始まり、歩行や休息への移り変わり、日常へ戻る時に鐘を鳴らすタイマーです</translation>
    </message>
    <message>
        <source>Meditation Timer</source>
        <translation>瞑想タイマー</translation>
    </message>
    <message>
        <source>&amp;Sitting Time</source>
        <translation>座る時間(&amp;S)</translation>
    </message>
    <message>
        <source>Sitting time in minutes</source>
        <translation>座る時間 (分)</translation>
    </message>
    <message>
        <source>Time between first and second sets of bells</source>
        <translation>1 回目と 2 回目の鐘の間の時間</translation>
    </message>
    <message>
        <source>&amp;Multiple sittings</source>
        <translation>繰り返す(&amp;M)</translation>
    </message>
    <message>
        <source>Will continue to alternate sitting and walking</source>
        <translation>座ると歩くを交互に続けます</translation>
    </message>
    <message>
        <source>Wal&amp;k or Rest Time </source>
        <translation>歩行・休息(&amp;K)</translation>
    </message>
    <message>
        <source>Walking time in minutes</source>
        <translation>歩行時間 (分)</translation>
    </message>
    <message>
        <source>Set this to 0 to eliminate walking period</source>
        <translation>0 にすると歩行の時間をなくします</translation>
    </message>
    <message>
        <source>Press to start meditation timer at top of next minute</source>
        <translation>次の分の始まりに瞑想タイマーを開始します</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>最小化(&amp;M)</translation>
    </message>
    <message>
        <source>Keeps running in System Tray</source>
        <translation>システムトレイで動き続けます</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>設定(&amp;P)...</translation>
    </message>
    <message>
        <source>When the bells may ring, and how loud</source>
        <translation>鐘が鳴ってよい時間と音量</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Stops running but will run again after reboot</source>
        <translation>終了しますが、再起動後にまた起動します</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Will not run again until program is restarted</source>
        <translation>プログラムをもう一度起動するまで起動しません</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>B&amp;ells</source>
        <translation>鐘(&amp;E)</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For &amp;1 hour</source>
        <translation>1 時間(&amp;1)</translation>
    </message>
    <message>
        <source>For &amp;3 hours</source>
        <translation>3 時間(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;Until tomorrow</source>
        <translation>明日まで(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Pause bells</source>
        <translation>鐘を一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Re&amp;sume bells</source>
        <translation>鐘を再開(&amp;S)</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Ring only between</source>
        <translation>次の時間だけ鳴らす(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <translation>試す(&amp;T)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The clock&apos;s bells ring from the first time until just before the second; 22:00 and 07:00 ring through the night</source>
        <translation>最初の時刻から 2 つ目の時刻の直前まで鐘が鳴ります。22:00 と 07:00 なら夜通し鳴ります</translation>
    </message>
    <message>
        <source>Ring from</source>
        <translation>鳴らし始め</translation>
    </message>
    <message>
        <source>Ring until</source>
        <translation>鳴らし終わり</translation>
    </message>
    <message>
        <source>and</source>
        <translation>から</translation>
    </message>
    <message>
        <source>Play the main bell at this volume</source>
        <translation>この音量で主な鐘を再生</translation>
    </message>
    <message>
        <source>Bell &amp;volume</source>
        <translation>鐘の音量(&amp;V)</translation>
    </message>
    <message>
        <source>Interval bell every N minutes while sitting</source>
        <translation>座っている間 N 分ごとのインターバルの鐘</translation>
    </message>
    <message>
        <source>0: no interval bell</source>
        <translation>0: インターバルの鐘なし</translation>
    </message>
    <message>
        <source>&amp;Interval bell every</source>
        <translation>インターバルの鐘(&amp;I)</translation>
    </message>
    <message>
        <source>minutes while sitting</source>
        <translation>分ごと (座っている間)</translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>鳴らさないとき</translation>
    </message>
    <message>
        <source>The hourly, quarter, Westminster and random bells stay quiet while a ticked condition holds; the meditation timer always rings</source>
        <translation>チェックした条件が当てはまる間、毎時・15分ごと・ウェストミンスター・ランダムの鐘は鳴りません。瞑想タイマーは常に鳴ります</translation>
    </message>
    <message>
        <source>When &amp;Do Not Disturb is on</source>
        <translation>おやすみモードがオンのとき(&amp;D)</translation>
    </message>
    <message>
        <source>During c&amp;alls (a microphone is in use)</source>
        <translation>通話中 (マイクを使用中)(&amp;A)</translation>
    </message>
    <message>
        <source>When a &amp;full-screen window is active</source>
        <translation>全画面のウィンドウがアクティブなとき(&amp;F)</translation>
    </message>
    <message>
        <source>When the screen is &amp;locked</source>
        <translation>画面がロックされているとき(&amp;L)</translation>
    </message>
    <message>
        <source>When I have been a&amp;way for</source>
        <translation>離席してから(&amp;W)</translation>
    </message>
    <message>
        <source>Minutes away before the bells stay quiet</source>
        <translation>鐘を鳴らさなくなるまでの離席時間 (分)</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <translation>分(&amp;M)</translation>
    </message>
    <message>
        <source>Also &amp;show a notification when a bell rings</source>
        <translation>鐘が鳴ったときに通知も表示する(&amp;S)</translation>
    </message>
    <message>
        <source>The bells of the clock, the meditation timer and Test; none while Do Not Disturb is on</source>
        <translation>時計の鐘、瞑想タイマー、テストの鐘が対象です。おやすみモードがオンの間は表示しません</translation>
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
    <name>SittingsCalendar</name>
    <message>
        <source>Minutes sat each day, the last 26 weeks</source>
        <translation>過去 26 週間の 1 日ごとの座った分数</translation>
    </message>
    <message>
        <source>%1 days with a sitting</source>
        <translation>座った日: %1 日</translation>
    </message>
    <message>
        <source>%1: %2 min</source>
        <translation>%1: %2 分</translation>
    </message>
</context>
<context>
    <name>SittingsLegend</name>
    <message>
        <source>Shades, in minutes a day: %1</source>
        <translation>濃さ (1 日の分数): %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1+ min</source>
        <translation>%1 分以上</translation>
    </message>
</context>
<context>
    <name>SittingsWindow</name>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>Sittings</source>
        <translation>座る記録</translation>
    </message>
    <message>
        <source>No sittings yet. Start the meditation timer, and every sitting, finished or stopped, will show here.</source>
        <translation>まだ記録はありません。瞑想タイマーを開始すると、完了したものも途中で止めたものも、ここに表示されます。</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>今週:</translation>
    </message>
    <message>
        <source>This month:</source>
        <translation>今月:</translation>
    </message>
    <message>
        <source>All time:</source>
        <translation>これまで:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>現在の連続日数:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>最長の連続日数:</translation>
    </message>
    <message>
        <source>Latest sittings</source>
        <translation>最近の記録</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>座った時間</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終わり方</translation>
    </message>
    <message>
        <source>&amp;Latest sittings</source>
        <translation>最近の記録(&amp;L)</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>%1 lines of the log could not be read and are left out.</source>
        <translation>記録のうち %1 行が読めなかったため除外しました。</translation>
    </message>
    <message>
        <source>%1 in %2 sittings</source>
        <translation>%1 (%2 回)</translation>
    </message>
    <message>
        <source> + %1 walking</source>
        <translation> + 歩行 %1</translation>
    </message>
    <message>
        <source>, loop, %1 rounds</source>
        <translation>、繰り返し %1 回</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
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
    <message>
        <source>Bells quiet: Do Not Disturb is on</source>
        <translation>鐘は休止中: おやすみモードがオン</translation>
    </message>
    <message>
        <source>Bells quiet: microphone in use</source>
        <translation>鐘は休止中: マイクを使用中</translation>
    </message>
    <message>
        <source>Bells quiet: a full-screen window is active</source>
        <translation>鐘は休止中: 全画面のウィンドウがアクティブ</translation>
    </message>
    <message>
        <source>Bells quiet: the screen is locked</source>
        <translation>鐘は休止中: 画面がロック中</translation>
    </message>
    <message>
        <source>Bells quiet: you are away</source>
        <translation>鐘は休止中: 離席中</translation>
    </message>
</context>
</TS>
