<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>A bell clock for mindful days.</source>
        <translation>Een belklok voor aandachtige dagen.</translation>
    </message>
    <message>
        <source>It rings on the hour, on the quarters or at random moments, and times your sitting and walking.</source>
        <translation>Hij luidt op het hele uur, op de kwartieren of op willekeurige momenten, en houdt de tijd bij van je zit- en loopmeditatie.</translation>
    </message>
    <message>
        <source>The default bell sound is a meditation bell, with a small awakening tap at the start.  When it rings, focus on the sound of the bell until you can no longer hear it.  Take that moment to step out of the rush of daily life...breathe, smile.</source>
        <translation>Het standaardgeluid is een meditatiebel, met een zacht wektikje aan het begin. Richt je aandacht op de klank van de bel wanneer hij klinkt, tot je hem niet meer hoort. Neem dat moment om even uit de drukte van alledag te stappen... adem, glimlach.</translation>
    </message>
    <message>
        <source>The meditation timer starts with three sounds of the bell.  After the sitting time, it rings once more for stretching, then after a minute two small chimes indicate to stand and start walking.  Finally, two small chimes indicate the end of the meditation.</source>
        <translation>De meditatietimer begint met drie klanken van de bel. Na de zittijd luidt hij nog eens om te strekken; na een minuut geven twee kleine klanken aan dat je opstaat en gaat lopen. Tot slot sluiten twee kleine klanken de meditatie af.</translation>
    </message>
    <message>
        <source>There is a pause until the top of the minute before the first bell chimes. Selecting the &apos;Multiple Sittings&apos; checkbox will cause the meditation timer to loop until you hit the Stop button.</source>
        <translation>Tot het begin van de volgende minuut is er een pauze voordat de eerste bel klinkt. Met het vakje ‘Meerdere zittingen’ herhaalt de meditatietimer zich tot je op Stop klikt.</translation>
    </message>
    <message>
        <source>You may want to adjust the volume of your computer to keep the bells from startling you or visitors.  Right-clicking on the icon in the system tray will allow you to either exit the program one time, or to remove it until it is run again.</source>
        <translation>Stel het volume van je computer zo in dat de bellen jou of je bezoek niet laten schrikken. Met een rechtsklik op het pictogram in het systeemvak kun je het programma voor één keer afsluiten, of het verwijderen tot je het opnieuw start.</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Versie = %1</translation>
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
        <translation>Meditatie: zitten</translation>
    </message>
    <message>
        <source>Meditation: stretching</source>
        <translation>Meditatie: strekken</translation>
    </message>
    <message>
        <source>Meditation: walking</source>
        <translation>Meditatie: lopen</translation>
    </message>
    <message>
        <source>Meditation: end</source>
        <translation>Meditatie: einde</translation>
    </message>
    <message>
        <source>Bell at %1</source>
        <translation>Bel om %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Toont de naam en versie van het programma en stopt.</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE (de, fr, pt_BR, en...) instead of the desktop&apos;s language.</source>
        <translation>Gebruikt TAAL (de, fr, pt_BR, en...) in plaats van de taal van het bureaublad.</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>TAAL</translation>
    </message>
    <message>
        <source>%1: a bell clock in the system tray for mindful days.
It takes no arguments; a second start shows the running clock.</source>
        <translation>%1: een belklok in het systeemvak voor aandachtige dagen.
Neemt geen argumenten aan; een tweede start toont de klok die al draait.</translation>
    </message>
    <message>
        <source>%1: cannot connect to a display</source>
        <translation>%1: kan geen verbinding maken met een beeldscherm</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Probeer &apos;%1 --help&apos; voor meer informatie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Bells</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Taps and strikes</source>
        <translation>Tikken en slagen</translation>
    </message>
    <message>
        <source>Choose Principle Sound</source>
        <translation>Hoofdgeluid kiezen</translation>
    </message>
    <message>
        <source>Choose 15 Minute Sound</source>
        <translation>Kwartiergeluid kiezen</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Sitting Time: %1</source>
        <translation>&amp;Zittijd: %1</translation>
    </message>
    <message>
        <source>Wal&amp;king Time: %1</source>
        <translation>&amp;Looptijd: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Sittings...</source>
        <translation>&amp;Zittingen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Click Go to preview sound</source>
        <translation>Klik op Afspelen om het geluid te horen</translation>
    </message>
    <message>
        <source>H&amp;ourly</source>
        <translation>Elk &amp;uur</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minuten</translation>
    </message>
    <message>
        <source>&amp;Westminster Chimes</source>
        <translation>&amp;Westminster-slagen</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Wille&amp;keurig</translation>
    </message>
    <message>
        <source>Select mode you would like clock to use</source>
        <translation>Kies hoe de klok moet luiden</translation>
    </message>
    <message>
        <source>Bell mode</source>
        <translation>Luidwijze</translation>
    </message>
    <message>
        <source>Average number of times clock will ring in 8 hours</source>
        <translation>Gemiddeld aantal keren dat de klok in 8 uur luidt</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>Keer per dag</translation>
    </message>
    <message>
        <source>Times Per &amp;Day</source>
        <translation>Keer per &amp;dag</translation>
    </message>
    <message>
        <source>This sound rings each hour</source>
        <translation>Dit geluid klinkt elk uur</translation>
    </message>
    <message>
        <source>Double Click to select a different sound file</source>
        <translation>Dubbelklik om een ander geluidsbestand te kiezen</translation>
    </message>
    <message>
        <source>Main bell sound file</source>
        <translation>Geluidsbestand van de hoofdbel</translation>
    </message>
    <message>
        <source>Main &amp;Bell</source>
        <translation>B&amp;el</translation>
    </message>
    <message>
        <source>Play the main bell</source>
        <translation>Hoofdbel afspelen</translation>
    </message>
    <message>
        <source>Stop the main bell</source>
        <translation>Hoofdbel stoppen</translation>
    </message>
    <message>
        <source>This sound rings each 15 minutes</source>
        <translation>Dit geluid klinkt elk kwartier</translation>
    </message>
    <message>
        <source>Quarter bell sound file</source>
        <translation>Geluidsbestand van de kwartierbel</translation>
    </message>
    <message>
        <source>&amp;Quarters</source>
        <translation>Kwa&amp;rtier</translation>
    </message>
    <message>
        <source>Play the quarter bell</source>
        <translation>Kwartierbel afspelen</translation>
    </message>
    <message>
        <source>Stop the quarter bell</source>
        <translation>Kwartierbel stoppen</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Slagen</translation>
    </message>
    <message>
        <source>This mode rings like a standard chiming clock</source>
        <translation>In deze stand luidt de klok als een gewone slagklok</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Click to test Winchester mode</source>
        <translation>Klik om de Westminster-slagen te testen</translation>
    </message>
    <message>
        <source>This timer will ring bells to start meditation, transition to walking or resting, then resume daily activity</source>
        <translation>Deze timer luidt de bellen bij het begin van de meditatie, bij de overgang naar lopen of rusten en bij de terugkeer naar de dag</translation>
    </message>
    <message>
        <source>Meditation Timer</source>
        <translation>Meditatie</translation>
    </message>
    <message>
        <source>&amp;Sitting Time</source>
        <translation>&amp;Zittijd</translation>
    </message>
    <message>
        <source>Sitting time in minutes</source>
        <translation>Zittijd in minuten</translation>
    </message>
    <message>
        <source>Time between first and second sets of bells</source>
        <translation>Tijd tussen de eerste en de tweede reeks bellen</translation>
    </message>
    <message>
        <source>&amp;Multiple sittings</source>
        <translation>&amp;Meer rondes</translation>
    </message>
    <message>
        <source>Will continue to alternate sitting and walking</source>
        <translation>Blijft zitten en lopen afwisselen</translation>
    </message>
    <message>
        <source>Wal&amp;k or Rest Time </source>
        <translation>&amp;Lopen of rusten</translation>
    </message>
    <message>
        <source>Walking time in minutes</source>
        <translation>Looptijd in minuten</translation>
    </message>
    <message>
        <source>Set this to 0 to eliminate walking period</source>
        <translation>Zet dit op 0 om het lopen over te slaan</translation>
    </message>
    <message>
        <source>Press to start meditation timer at top of next minute</source>
        <translation>Start de meditatietimer aan het begin van de volgende minuut</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimaliseren</translation>
    </message>
    <message>
        <source>Keeps running in System Tray</source>
        <translation>Blijft actief in het systeemvak</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Voorkeuren…</translation>
    </message>
    <message>
        <source>When the bells may ring, and how loud</source>
        <translation>Wanneer de bellen mogen luiden, en hoe luid</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Stops running but will run again after reboot</source>
        <translation>Stopt, maar start weer na een herstart van de computer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>Will not run again until program is restarted</source>
        <translation>Start pas weer als het programma opnieuw wordt gestart</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>B&amp;ells</source>
        <translation>Belle&amp;n</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For &amp;1 hour</source>
        <translation>&amp;1 uur</translation>
    </message>
    <message>
        <source>For &amp;3 hours</source>
        <translation>&amp;3 uur</translation>
    </message>
    <message>
        <source>&amp;Until tomorrow</source>
        <translation>Tot &amp;morgen</translation>
    </message>
    <message>
        <source>&amp;Pause bells</source>
        <translation>Bellen &amp;pauzeren</translation>
    </message>
    <message>
        <source>Re&amp;sume bells</source>
        <translation>Bellen &amp;hervatten</translation>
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
        <translation>&amp;Alleen luiden tussen</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <translation>&amp;Proberen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>The clock&apos;s bells ring from the first time until just before the second; 22:00 and 07:00 ring through the night</source>
        <translation>De bellen luiden vanaf het eerste tijdstip tot net voor het tweede; 22:00 en 07:00 luiden de hele nacht door</translation>
    </message>
    <message>
        <source>Ring from</source>
        <translation>Luiden vanaf</translation>
    </message>
    <message>
        <source>Ring until</source>
        <translation>Luiden tot</translation>
    </message>
    <message>
        <source>and</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Play the main bell at this volume</source>
        <translation>Hoofdbel op dit volume afspelen</translation>
    </message>
    <message>
        <source>Bell &amp;volume</source>
        <translation>&amp;Volume van de bellen</translation>
    </message>
    <message>
        <source>Interval bell every N minutes while sitting</source>
        <translation>Intervalbel elke N minuten tijdens het zitten</translation>
    </message>
    <message>
        <source>0: no interval bell</source>
        <translation>0: geen intervalbel</translation>
    </message>
    <message>
        <source>&amp;Interval bell every</source>
        <translation>&amp;Intervalbel elke</translation>
    </message>
    <message>
        <source>minutes while sitting</source>
        <translation>minuten tijdens het zitten</translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Stil blijven</translation>
    </message>
    <message>
        <source>The hourly, quarter, Westminster and random bells stay quiet while a ticked condition holds; the meditation timer always rings</source>
        <translation>De uur-, kwartier-, Westminster- en willekeurige bellen zwijgen zolang een aangevinkte voorwaarde geldt; de meditatietimer luidt altijd</translation>
    </message>
    <message>
        <source>When &amp;Do Not Disturb is on</source>
        <translation>Als &amp;Niet storen aan staat</translation>
    </message>
    <message>
        <source>During c&amp;alls (a microphone is in use)</source>
        <translation>Tijdens &amp;gesprekken (een microfoon is in gebruik)</translation>
    </message>
    <message>
        <source>When a &amp;full-screen window is active</source>
        <translation>Als een &amp;schermvullend venster actief is</translation>
    </message>
    <message>
        <source>When the screen is &amp;locked</source>
        <translation>Als het scherm vergrende&amp;ld is</translation>
    </message>
    <message>
        <source>When I have been a&amp;way for</source>
        <translation>Als ik &amp;weg ben sinds</translation>
    </message>
    <message>
        <source>Minutes away before the bells stay quiet</source>
        <translation>Minuten afwezig voordat de bellen zwijgen</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <translation>&amp;minuten</translation>
    </message>
    <message>
        <source>Also &amp;show a notification when a bell rings</source>
        <translation>&amp;Ook een melding tonen als een bel luidt</translation>
    </message>
    <message>
        <source>The bells of the clock, the meditation timer and Test; none while Do Not Disturb is on</source>
        <translation>Voor de bellen van de klok, de meditatietimer en ‘Testen’; geen zolang Niet storen aan staat</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to hold the single-instance lock</source>
        <translation>geen runtimemap (XDG_RUNTIME_DIR) voor de vergrendeling tegen een tweede start</translation>
    </message>
    <message>
        <source>cannot create the single-instance lock %1: %2</source>
        <translation>kan de vergrendeling tegen een tweede start %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>cannot take over the single-instance lock %1</source>
        <translation>kan de vergrendeling tegen een tweede start %1 niet overnemen</translation>
    </message>
    <message>
        <source>nothing answers at %1</source>
        <translation>niets antwoordt op %1</translation>
    </message>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to reach it in</source>
        <translation>geen runtimemap (XDG_RUNTIME_DIR) om hem te bereiken</translation>
    </message>
</context>
<context>
    <name>SittingsCalendar</name>
    <message>
        <source>Minutes sat each day, the last 26 weeks</source>
        <translation>Minuten gezeten per dag, de laatste 26 weken</translation>
    </message>
    <message>
        <source>%1 days with a sitting</source>
        <translation>%1 dagen met een zitting</translation>
    </message>
    <message>
        <source>%1: %2 min</source>
        <translation>%1: %2 min</translation>
    </message>
</context>
<context>
    <name>SittingsLegend</name>
    <message>
        <source>Shades, in minutes a day: %1</source>
        <translation>Tinten, in minuten per dag: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1+ min</source>
        <translation>%1+ min</translation>
    </message>
</context>
<context>
    <name>SittingsWindow</name>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>Sittings</source>
        <translation>Zittingen</translation>
    </message>
    <message>
        <source>No sittings yet. Start the meditation timer, and every sitting, finished or stopped, will show here.</source>
        <translation>Nog geen zittingen. Start de meditatietimer; elke zitting, voltooid of gestopt, verschijnt dan hier.</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Deze week:</translation>
    </message>
    <message>
        <source>This month:</source>
        <translation>Deze maand:</translation>
    </message>
    <message>
        <source>All time:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Huidige reeks:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Langste reeks:</translation>
    </message>
    <message>
        <source>Latest sittings</source>
        <translation>Laatste zittingen</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Gezeten</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>&amp;Latest sittings</source>
        <translation>&amp;Laatste zittingen</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 lines of the log could not be read and are left out.</source>
        <translation>%1 regels van het logboek waren onleesbaar en zijn weggelaten.</translation>
    </message>
    <message>
        <source>%1 in %2 sittings</source>
        <translation>%1 in %2 zittingen</translation>
    </message>
    <message>
        <source> + %1 walking</source>
        <translation> + %1 lopen</translation>
    </message>
    <message>
        <source>, loop, %1 rounds</source>
        <translation>, herhaald, %1 rondes</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>voltooid</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verlagen</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kan gegevens voor &apos;%1&apos; niet opslaan</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as settings (over %2 KB)</source>
        <translation>&apos;%1&apos; is te groot om als instellingen te lezen (meer dan %2 KB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Geen MCI-apparaat geopend</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 runs without its single-instance guard: %2</source>
        <translation>%1 draait zonder beveiliging tegen een tweede start: %2</translation>
    </message>
    <message>
        <source>%1 is already running but could not be asked to show itself: %2</source>
        <translation>%1 draait al, maar kon niet worden gevraagd zich te tonen: %2</translation>
    </message>
</context>
<context>
    <name>quiet</name>
    <message>
        <source>Bells paused until %1</source>
        <translation>Bellen gepauzeerd tot %1</translation>
    </message>
    <message>
        <source>Bells quiet: Do Not Disturb is on</source>
        <translation>Bellen stil: Niet storen staat aan</translation>
    </message>
    <message>
        <source>Bells quiet: microphone in use</source>
        <translation>Bellen stil: microfoon in gebruik</translation>
    </message>
    <message>
        <source>Bells quiet: a full-screen window is active</source>
        <translation>Bellen stil: een schermvullend venster is actief</translation>
    </message>
    <message>
        <source>Bells quiet: the screen is locked</source>
        <translation>Bellen stil: het scherm is vergrendeld</translation>
    </message>
    <message>
        <source>Bells quiet: you are away</source>
        <translation>Bellen stil: je bent afwezig</translation>
    </message>
</context>
</TS>
