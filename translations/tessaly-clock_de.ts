<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>A bell clock for mindful days.</source>
        <translation>Eine Glockenuhr für achtsame Tage.</translation>
    </message>
    <message>
        <source>It rings on the hour, on the quarters or at random moments, and times your sitting and walking.</source>
        <translation>Sie läutet stündlich, viertelstündlich oder zu zufälligen Momenten und misst Ihre Zeiten für Sitzen und Gehen.</translation>
    </message>
    <message>
        <source>The default bell sound is a meditation bell, with a small awakening tap at the start.  When it rings, focus on the sound of the bell until you can no longer hear it.  Take that moment to step out of the rush of daily life...breathe, smile.</source>
        <translation>Der voreingestellte Klang ist eine Meditationsglocke mit einem leisen Weckschlag zu Beginn. Wenn sie erklingt, lauschen Sie ihr, bis nichts mehr zu hören ist. Nehmen Sie diesen Moment, um aus der Hektik des Alltags herauszutreten ... atmen, lächeln.</translation>
    </message>
    <message>
        <source>The meditation timer starts with three sounds of the bell.  After the sitting time, it rings once more for stretching, then after a minute two small chimes indicate to stand and start walking.  Finally, two small chimes indicate the end of the meditation.</source>
        <translation>Der Meditations-Timer beginnt mit drei Glockenschlägen. Nach der Sitzzeit läutet er noch einmal zum Dehnen; eine Minute später zeigen zwei kleine Klänge an, dass Sie aufstehen und zu gehen beginnen. Zum Schluss beenden zwei kleine Klänge die Meditation.</translation>
    </message>
    <message>
        <source>There is a pause until the top of the minute before the first bell chimes. Selecting the &apos;Multiple Sittings&apos; checkbox will cause the meditation timer to loop until you hit the Stop button.</source>
        <translation>Bis zum ersten Glockenschlag wartet der Timer auf den Beginn der nächsten Minute. Mit dem Kästchen „Mehrere Sitzungen“ wiederholt er sich, bis Sie auf „Stopp“ klicken.</translation>
    </message>
    <message>
        <source>You may want to adjust the volume of your computer to keep the bells from startling you or visitors.  Right-clicking on the icon in the system tray will allow you to either exit the program one time, or to remove it until it is run again.</source>
        <translation>Stellen Sie die Lautstärke Ihres Computers so ein, dass die Glocken weder Sie noch Ihre Gäste erschrecken. Mit einem Rechtsklick auf das Symbol im Systembereich können Sie das Programm einmal beenden oder entfernen, bis es wieder gestartet wird.</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Version = %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>BellClock</name>
    <message>
        <source>Meditation: sitting</source>
        <translation>Meditation: Sitzen</translation>
    </message>
    <message>
        <source>Meditation: stretching</source>
        <translation>Meditation: Dehnen</translation>
    </message>
    <message>
        <source>Meditation: walking</source>
        <translation>Meditation: Gehen</translation>
    </message>
    <message>
        <source>Meditation: end</source>
        <translation>Meditation: Ende</translation>
    </message>
    <message>
        <source>Bell at %1</source>
        <translation>Glocke um %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Zeigt Name und Version des Programms an und beendet sich.</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE (de, fr, pt_BR, en...) instead of the desktop&apos;s language.</source>
        <translation>Verwendet SPRACHE (de, fr, pt_BR, en …) statt der Sprache der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>%1: a bell clock in the system tray for mindful days.
It takes no arguments; a second start shows the running clock.</source>
        <translation>%1: eine Glockenuhr im Systembereich für achtsame Tage.
Es werden keine Argumente angenommen; ein zweiter Start zeigt die laufende Uhr.</translation>
    </message>
    <message>
        <source>%1: cannot connect to a display</source>
        <translation>%1: keine Verbindung zu einem Display möglich</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Bells</source>
        <translation>Glocken</translation>
    </message>
    <message>
        <source>Taps and strikes</source>
        <translation>Anschläge und Stundenschläge</translation>
    </message>
    <message>
        <source>Choose Principle Sound</source>
        <translation>Hauptklang wählen</translation>
    </message>
    <message>
        <source>Choose 15 Minute Sound</source>
        <translation>Viertelstundenklang wählen</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>St&amp;arten</translation>
    </message>
    <message>
        <source>&amp;Sitting Time: %1</source>
        <translation>Sit&amp;zzeit: %1</translation>
    </message>
    <message>
        <source>Wal&amp;king Time: %1</source>
        <translation>Gehz&amp;eit: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Sittings...</source>
        <translation>&amp;Sitzungen …</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Click Go to preview sound</source>
        <translation>Klicken Sie auf Abspielen, um den Klang anzuhören</translation>
    </message>
    <message>
        <source>H&amp;ourly</source>
        <translation>&amp;Stündlich</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 Minuten</translation>
    </message>
    <message>
        <source>&amp;Westminster Chimes</source>
        <translation>&amp;Westminster-Schlag</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Zu&amp;fällig</translation>
    </message>
    <message>
        <source>Select mode you would like clock to use</source>
        <translation>Wählen Sie, wie die Uhr läuten soll</translation>
    </message>
    <message>
        <source>Bell mode</source>
        <translation>Läutart</translation>
    </message>
    <message>
        <source>Average number of times clock will ring in 8 hours</source>
        <translation>Wie oft die Uhr in 8 Stunden durchschnittlich läutet</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>Mal pro Tag</translation>
    </message>
    <message>
        <source>Times Per &amp;Day</source>
        <translation>&amp;Mal pro Tag</translation>
    </message>
    <message>
        <source>This sound rings each hour</source>
        <translation>Dieser Klang ertönt zu jeder Stunde</translation>
    </message>
    <message>
        <source>Double Click to select a different sound file</source>
        <translation>Doppelklicken, um eine andere Klangdatei zu wählen</translation>
    </message>
    <message>
        <source>Main bell sound file</source>
        <translation>Klangdatei der Hauptglocke</translation>
    </message>
    <message>
        <source>Main &amp;Bell</source>
        <translation>&amp;Glocke</translation>
    </message>
    <message>
        <source>Play the main bell</source>
        <translation>Hauptglocke abspielen</translation>
    </message>
    <message>
        <source>Stop the main bell</source>
        <translation>Hauptglocke anhalten</translation>
    </message>
    <message>
        <source>This sound rings each 15 minutes</source>
        <translation>Dieser Klang ertönt jede Viertelstunde</translation>
    </message>
    <message>
        <source>Quarter bell sound file</source>
        <translation>Klangdatei der Viertelstundenglocke</translation>
    </message>
    <message>
        <source>&amp;Quarters</source>
        <translation>&amp;Viertel</translation>
    </message>
    <message>
        <source>Play the quarter bell</source>
        <translation>Viertelstundenglocke abspielen</translation>
    </message>
    <message>
        <source>Stop the quarter bell</source>
        <translation>Viertelstundenglocke anhalten</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>This mode rings like a standard chiming clock</source>
        <translation>In dieser Art läutet die Uhr wie eine gewöhnliche Schlaguhr</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Click to test Winchester mode</source>
        <translation>Klicken, um den Westminster-Schlag zu testen</translation>
    </message>
    <message>
        <source>This timer will ring bells to start meditation, transition to walking or resting, then resume daily activity</source>
        <translation>Der Timer läutet zu Beginn der Meditation, zum Übergang ins Gehen oder Ruhen und zur Rückkehr in den Alltag</translation>
    </message>
    <message>
        <source>Meditation Timer</source>
        <translation>Meditation</translation>
    </message>
    <message>
        <source>&amp;Sitting Time</source>
        <translation>Sit&amp;zzeit</translation>
    </message>
    <message>
        <source>Sitting time in minutes</source>
        <translation>Sitzzeit in Minuten</translation>
    </message>
    <message>
        <source>Time between first and second sets of bells</source>
        <translation>Zeit zwischen der ersten und der zweiten Glockenfolge</translation>
    </message>
    <message>
        <source>&amp;Multiple sittings</source>
        <translation>Mehrere &amp;Runden</translation>
    </message>
    <message>
        <source>Will continue to alternate sitting and walking</source>
        <translation>Sitzen und Gehen wechseln sich weiter ab</translation>
    </message>
    <message>
        <source>Wal&amp;k or Rest Time </source>
        <translation>Geh&amp;en/Ruhen</translation>
    </message>
    <message>
        <source>Walking time in minutes</source>
        <translation>Gehzeit in Minuten</translation>
    </message>
    <message>
        <source>Set this to 0 to eliminate walking period</source>
        <translation>Auf 0 stellen, um das Gehen auszulassen</translation>
    </message>
    <message>
        <source>Press to start meditation timer at top of next minute</source>
        <translation>Startet den Meditations-Timer zu Beginn der nächsten Minute</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Keeps running in System Tray</source>
        <translation>Läuft im Systembereich weiter</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>When the bells may ring, and how loud</source>
        <translation>Wann die Glocken läuten dürfen und wie laut</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Stops running but will run again after reboot</source>
        <translation>Beendet das Programm; nach einem Neustart läuft es wieder</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Will not run again until program is restarted</source>
        <translation>Läuft erst wieder, wenn das Programm neu gestartet wird</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>B&amp;ells</source>
        <translation>G&amp;locken</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For &amp;1 hour</source>
        <translation>Für &amp;1 Stunde</translation>
    </message>
    <message>
        <source>For &amp;3 hours</source>
        <translation>Für &amp;3 Stunden</translation>
    </message>
    <message>
        <source>&amp;Until tomorrow</source>
        <translation>&amp;Bis morgen</translation>
    </message>
    <message>
        <source>&amp;Pause bells</source>
        <translation>Glocken &amp;pausieren</translation>
    </message>
    <message>
        <source>Re&amp;sume bells</source>
        <translation>Pause be&amp;enden</translation>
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
        <translation>&amp;Nur läuten zwischen</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The clock&apos;s bells ring from the first time until just before the second; 22:00 and 07:00 ring through the night</source>
        <translation>Die Glocken läuten ab der ersten Uhrzeit bis kurz vor der zweiten; 22:00 und 07:00 läuten durch die Nacht</translation>
    </message>
    <message>
        <source>Ring from</source>
        <translation>Läuten ab</translation>
    </message>
    <message>
        <source>Ring until</source>
        <translation>Läuten bis</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Play the main bell at this volume</source>
        <translation>Hauptglocke in dieser Lautstärke abspielen</translation>
    </message>
    <message>
        <source>Bell &amp;volume</source>
        <translation>Glocken&amp;lautstärke</translation>
    </message>
    <message>
        <source>Interval bell every N minutes while sitting</source>
        <translation>Intervallglocke alle N Minuten beim Sitzen</translation>
    </message>
    <message>
        <source>0: no interval bell</source>
        <translation>0: keine Intervallglocke</translation>
    </message>
    <message>
        <source>&amp;Interval bell every</source>
        <translation>&amp;Intervallglocke alle</translation>
    </message>
    <message>
        <source>minutes while sitting</source>
        <translation>Minuten beim Sitzen</translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Still bleiben</translation>
    </message>
    <message>
        <source>The hourly, quarter, Westminster and random bells stay quiet while a ticked condition holds; the meditation timer always rings</source>
        <translation>Die stündlichen, viertelstündlichen, Westminster- und zufälligen Glocken schweigen, solange eine angehakte Bedingung zutrifft; der Meditationstimer läutet immer</translation>
    </message>
    <message>
        <source>When &amp;Do Not Disturb is on</source>
        <translation>Wenn &amp;Bitte nicht stören an ist</translation>
    </message>
    <message>
        <source>During c&amp;alls (a microphone is in use)</source>
        <translation>Bei Anr&amp;ufen (ein Mikrofon ist in Gebrauch)</translation>
    </message>
    <message>
        <source>When a &amp;full-screen window is active</source>
        <translation>Wenn ein &amp;Vollbildfenster aktiv ist</translation>
    </message>
    <message>
        <source>When the screen is &amp;locked</source>
        <translation>Wenn der Bildschirm &amp;gesperrt ist</translation>
    </message>
    <message>
        <source>When I have been a&amp;way for</source>
        <translation>Wenn ich abwesend bin &amp;seit</translation>
    </message>
    <message>
        <source>Minutes away before the bells stay quiet</source>
        <translation>Minuten der Abwesenheit, bevor die Glocken schweigen</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>Also &amp;show a notification when a bell rings</source>
        <translation>Auch eine Benachrichtigung &amp;zeigen, wenn eine Glocke läutet</translation>
    </message>
    <message>
        <source>The bells of the clock, the meditation timer and Test; none while Do Not Disturb is on</source>
        <translation>Für die Glocken der Uhr, des Meditations-Timers und von „Testen“; keine, solange „Bitte nicht stören“ an ist</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to hold the single-instance lock</source>
        <translation>kein Laufzeitordner (XDG_RUNTIME_DIR) für die Sperre gegen einen zweiten Start</translation>
    </message>
    <message>
        <source>cannot create the single-instance lock %1: %2</source>
        <translation>die Sperre gegen einen zweiten Start %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>cannot take over the single-instance lock %1</source>
        <translation>die Sperre gegen einen zweiten Start %1 kann nicht übernommen werden</translation>
    </message>
    <message>
        <source>nothing answers at %1</source>
        <translation>unter %1 antwortet niemand</translation>
    </message>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to reach it in</source>
        <translation>kein Laufzeitordner (XDG_RUNTIME_DIR), um sie zu erreichen</translation>
    </message>
</context>
<context>
    <name>SittingsCalendar</name>
    <message>
        <source>Minutes sat each day, the last 26 weeks</source>
        <translation>Minuten Sitzen pro Tag in den letzten 26 Wochen</translation>
    </message>
    <message>
        <source>%1 days with a sitting</source>
        <translation>%1 Tage mit einer Sitzung</translation>
    </message>
    <message>
        <source>%1: %2 min</source>
        <translation>%1: %2 Min.</translation>
    </message>
</context>
<context>
    <name>SittingsLegend</name>
    <message>
        <source>Shades, in minutes a day: %1</source>
        <translation>Abstufungen in Minuten pro Tag: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1+ min</source>
        <translation>ab %1 Min.</translation>
    </message>
</context>
<context>
    <name>SittingsWindow</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Sittings</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>No sittings yet. Start the meditation timer, and every sitting, finished or stopped, will show here.</source>
        <translation>Noch keine Sitzungen. Starten Sie den Meditations-Timer; jede Sitzung, beendet oder abgebrochen, erscheint dann hier.</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Diese Woche:</translation>
    </message>
    <message>
        <source>This month:</source>
        <translation>Dieser Monat:</translation>
    </message>
    <message>
        <source>All time:</source>
        <translation>Insgesamt:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Aktuelle Serie:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Längste Serie:</translation>
    </message>
    <message>
        <source>Latest sittings</source>
        <translation>Letzte Sitzungen</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Gesessen</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>&amp;Latest sittings</source>
        <translation>&amp;Letzte Sitzungen</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 lines of the log could not be read and are left out.</source>
        <translation>%1 Zeilen des Protokolls sind unlesbar und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>%1 in %2 sittings</source>
        <translation>%1 in %2 Sitzungen</translation>
    </message>
    <message>
        <source> + %1 walking</source>
        <translation> + %1 Gehen</translation>
    </message>
    <message>
        <source>, loop, %1 rounds</source>
        <translation>, wiederholt, %1 Runden</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as settings (over %2 KB)</source>
        <translation>„%1“ ist zu groß, um als Einstellungen gelesen zu werden (über %2 KB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Kein MCI-Gerät geöffnet</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 runs without its single-instance guard: %2</source>
        <translation>%1 läuft ohne Schutz vor einem zweiten Start: %2</translation>
    </message>
    <message>
        <source>%1 is already running but could not be asked to show itself: %2</source>
        <translation>%1 läuft bereits, ließ sich aber nicht in den Vordergrund holen: %2</translation>
    </message>
</context>
<context>
    <name>quiet</name>
    <message>
        <source>Bells paused until %1</source>
        <translation>Glocken pausiert bis %1</translation>
    </message>
    <message>
        <source>Bells quiet: Do Not Disturb is on</source>
        <translation>Glocken still: Bitte nicht stören ist an</translation>
    </message>
    <message>
        <source>Bells quiet: microphone in use</source>
        <translation>Glocken still: Mikrofon in Gebrauch</translation>
    </message>
    <message>
        <source>Bells quiet: a full-screen window is active</source>
        <translation>Glocken still: ein Vollbildfenster ist aktiv</translation>
    </message>
    <message>
        <source>Bells quiet: the screen is locked</source>
        <translation>Glocken still: der Bildschirm ist gesperrt</translation>
    </message>
    <message>
        <source>Bells quiet: you are away</source>
        <translation>Glocken still: Sie sind abwesend</translation>
    </message>
</context>
</TS>
