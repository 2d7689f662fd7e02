<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>A bell clock for mindful days.</source>
        <translation>Un orologio a campana per giornate consapevoli.</translation>
    </message>
    <message>
        <source>It rings on the hour, on the quarters or at random moments, and times your sitting and walking.</source>
        <translation>Suona allo scoccare dell&apos;ora, ai quarti d&apos;ora o in momenti casuali, e misura il tempo della tua meditazione seduta e camminata.</translation>
    </message>
    <message>
        <source>The default bell sound is a meditation bell, with a small awakening tap at the start.  When it rings, focus on the sound of the bell until you can no longer hear it.  Take that moment to step out of the rush of daily life...breathe, smile.</source>
        <translation>Il suono predefinito è una campana di meditazione, con un piccolo tocco di risveglio all&apos;inizio. Quando suona, porta l&apos;attenzione sul suono della campana finché non lo senti più. Cogli quel momento per uscire dalla fretta della vita quotidiana... respira, sorridi.</translation>
    </message>
    <message>
        <source>The meditation timer starts with three sounds of the bell.  After the sitting time, it rings once more for stretching, then after a minute two small chimes indicate to stand and start walking.  Finally, two small chimes indicate the end of the meditation.</source>
        <translation>Il timer di meditazione inizia con tre rintocchi di campana. Dopo il tempo seduto, suona ancora una volta per stirarsi; un minuto dopo, due piccoli rintocchi invitano ad alzarsi e a iniziare a camminare. Infine, due piccoli rintocchi segnano la fine della meditazione.</translation>
    </message>
    <message>
        <source>There is a pause until the top of the minute before the first bell chimes. Selecting the &apos;Multiple Sittings&apos; checkbox will cause the meditation timer to loop until you hit the Stop button.</source>
        <translation>Prima del primo rintocco c&apos;è una pausa fino all&apos;inizio del minuto successivo. Selezionando la casella «Più sedute», il timer di meditazione ricomincia da capo finché non premi il pulsante Stop.</translation>
    </message>
    <message>
        <source>You may want to adjust the volume of your computer to keep the bells from startling you or visitors.  Right-clicking on the icon in the system tray will allow you to either exit the program one time, or to remove it until it is run again.</source>
        <translation>Può essere utile regolare il volume del computer perché le campane non spaventino te o chi ti fa visita. Con un clic destro sull&apos;icona nell&apos;area di notifica puoi chiudere il programma per questa volta o rimuoverlo finché non lo avvii di nuovo.</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Versione = %1</translation>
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
        <translation>Meditazione: seduta</translation>
    </message>
    <message>
        <source>Meditation: stretching</source>
        <translation>Meditazione: allungamento</translation>
    </message>
    <message>
        <source>Meditation: walking</source>
        <translation>Meditazione: camminata</translation>
    </message>
    <message>
        <source>Meditation: end</source>
        <translation>Meditazione: fine</translation>
    </message>
    <message>
        <source>Bell at %1</source>
        <translation>Campana delle %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Mostra il nome e la versione del programma ed esce.</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE (de, fr, pt_BR, en...) instead of the desktop&apos;s language.</source>
        <translation>Usa la LINGUA indicata (de, fr, pt_BR, en...) al posto di quella del desktop.</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>%1: a bell clock in the system tray for mindful days.
It takes no arguments; a second start shows the running clock.</source>
        <translation>%1: un orologio a campana nell&apos;area di notifica per giornate consapevoli.
Non accetta argomenti; un secondo avvio mostra l&apos;orologio già in esecuzione.</translation>
    </message>
    <message>
        <source>%1: cannot connect to a display</source>
        <translation>%1: impossibile connettersi a un display</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usa «%1 --help» per maggiori informazioni.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Bells</source>
        <translation>Campane</translation>
    </message>
    <message>
        <source>Taps and strikes</source>
        <translation>Rintocchi e colpi</translation>
    </message>
    <message>
        <source>Choose Principle Sound</source>
        <translation>Scegli il suono principale</translation>
    </message>
    <message>
        <source>Choose 15 Minute Sound</source>
        <translation>Scegli il suono dei quarti</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>F&amp;erma</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>Avv&amp;ia</translation>
    </message>
    <message>
        <source>&amp;Sitting Time: %1</source>
        <translation>&amp;Tempo seduti: %1</translation>
    </message>
    <message>
        <source>Wal&amp;king Time: %1</source>
        <translation>Ca&amp;mmino: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sittings...</source>
        <translation>&amp;Sedute…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Click Go to preview sound</source>
        <translation>Fai clic su Riproduci per ascoltare il suono</translation>
    </message>
    <message>
        <source>H&amp;ourly</source>
        <translation>Ogni &amp;ora</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minuti</translation>
    </message>
    <message>
        <source>&amp;Westminster Chimes</source>
        <translation>Rintocchi &amp;Westminster</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Ca&amp;suale</translation>
    </message>
    <message>
        <source>Select mode you would like clock to use</source>
        <translation>Scegli come deve suonare l&apos;orologio</translation>
    </message>
    <message>
        <source>Bell mode</source>
        <translation>Modalità delle campane</translation>
    </message>
    <message>
        <source>Average number of times clock will ring in 8 hours</source>
        <translation>Numero medio di rintocchi in 8 ore</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>Volte al giorno</translation>
    </message>
    <message>
        <source>Times Per &amp;Day</source>
        <translation>&amp;Volte al dì</translation>
    </message>
    <message>
        <source>This sound rings each hour</source>
        <translation>Questo suono rintocca ogni ora</translation>
    </message>
    <message>
        <source>Double Click to select a different sound file</source>
        <translation>Doppio clic per scegliere un altro file audio</translation>
    </message>
    <message>
        <source>Main bell sound file</source>
        <translation>File audio della campana principale</translation>
    </message>
    <message>
        <source>Main &amp;Bell</source>
        <translation>&amp;Campana</translation>
    </message>
    <message>
        <source>Play the main bell</source>
        <translation>Riproduci la campana principale</translation>
    </message>
    <message>
        <source>Stop the main bell</source>
        <translation>Ferma la campana principale</translation>
    </message>
    <message>
        <source>This sound rings each 15 minutes</source>
        <translation>Questo suono rintocca ogni quarto d&apos;ora</translation>
    </message>
    <message>
        <source>Quarter bell sound file</source>
        <translation>File audio della campana dei quarti</translation>
    </message>
    <message>
        <source>&amp;Quarters</source>
        <translation>&amp;Quarti</translation>
    </message>
    <message>
        <source>Play the quarter bell</source>
        <translation>Riproduci la campana dei quarti</translation>
    </message>
    <message>
        <source>Stop the quarter bell</source>
        <translation>Ferma la campana dei quarti</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Rintocchi</translation>
    </message>
    <message>
        <source>This mode rings like a standard chiming clock</source>
        <translation>In questa modalità suona come un comune orologio a rintocchi</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>Click to test Winchester mode</source>
        <translation>Fai clic per provare i rintocchi Westminster</translation>
    </message>
    <message>
        <source>This timer will ring bells to start meditation, transition to walking or resting, then resume daily activity</source>
        <translation>Il timer suona le campane per iniziare la meditazione, per passare al cammino o al riposo e per tornare alle attività del giorno</translation>
    </message>
    <message>
        <source>Meditation Timer</source>
        <translation>Meditazione</translation>
    </message>
    <message>
        <source>&amp;Sitting Time</source>
        <translation>&amp;Tempo seduti</translation>
    </message>
    <message>
        <source>Sitting time in minutes</source>
        <translation>Tempo seduti in minuti</translation>
    </message>
    <message>
        <source>Time between first and second sets of bells</source>
        <translation>Tempo tra la prima e la seconda serie di campane</translation>
    </message>
    <message>
        <source>&amp;Multiple sittings</source>
        <translation>Sedute &amp;ripetute</translation>
    </message>
    <message>
        <source>Will continue to alternate sitting and walking</source>
        <translation>Continuerà ad alternare seduta e cammino</translation>
    </message>
    <message>
        <source>Wal&amp;k or Rest Time </source>
        <translation>Ca&amp;mmino o riposo</translation>
    </message>
    <message>
        <source>Walking time in minutes</source>
        <translation>Tempo di cammino in minuti</translation>
    </message>
    <message>
        <source>Set this to 0 to eliminate walking period</source>
        <translation>Imposta 0 per togliere il cammino</translation>
    </message>
    <message>
        <source>Press to start meditation timer at top of next minute</source>
        <translation>Avvia il timer di meditazione all&apos;inizio del minuto successivo</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Ri&amp;duci a icona</translation>
    </message>
    <message>
        <source>Keeps running in System Tray</source>
        <translation>Resta attivo nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferenze…</translation>
    </message>
    <message>
        <source>When the bells may ring, and how loud</source>
        <translation>Quando le campane possono suonare, e a che volume</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Stops running but will run again after reboot</source>
        <translation>Si chiude, ma ripartirà al riavvio del computer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Will not run again until program is restarted</source>
        <translation>Non ripartirà finché il programma non verrà riavviato</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>B&amp;ells</source>
        <translation>Campa&amp;ne</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For &amp;1 hour</source>
        <translation>Per &amp;1 ora</translation>
    </message>
    <message>
        <source>For &amp;3 hours</source>
        <translation>Per &amp;3 ore</translation>
    </message>
    <message>
        <source>&amp;Until tomorrow</source>
        <translation>Fino a &amp;domani</translation>
    </message>
    <message>
        <source>&amp;Pause bells</source>
        <translation>Metti in &amp;pausa le campane</translation>
    </message>
    <message>
        <source>Re&amp;sume bells</source>
        <translation>Riprendi le &amp;campane</translation>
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
        <translation>&amp;Suona solo tra</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>The clock&apos;s bells ring from the first time until just before the second; 22:00 and 07:00 ring through the night</source>
        <translation>Le campane suonano dal primo orario fino a poco prima del secondo; 22:00 e 07:00 suonano per tutta la notte</translation>
    </message>
    <message>
        <source>Ring from</source>
        <translation>Suona dalle</translation>
    </message>
    <message>
        <source>Ring until</source>
        <translation>Suona fino alle</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Play the main bell at this volume</source>
        <translation>Riproduci la campana principale a questo volume</translation>
    </message>
    <message>
        <source>Bell &amp;volume</source>
        <translation>&amp;Volume delle campane</translation>
    </message>
    <message>
        <source>Interval bell every N minutes while sitting</source>
        <translation>Campana a intervalli ogni N minuti durante la seduta</translation>
    </message>
    <message>
        <source>0: no interval bell</source>
        <translation>0: nessuna campana a intervalli</translation>
    </message>
    <message>
        <source>&amp;Interval bell every</source>
        <translation>Campana a &amp;intervalli ogni</translation>
    </message>
    <message>
        <source>minutes while sitting</source>
        <translation>minuti durante la seduta</translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Resta in silenzio</translation>
    </message>
    <message>
        <source>The hourly, quarter, Westminster and random bells stay quiet while a ticked condition holds; the meditation timer always rings</source>
        <translation>Le campane delle ore, dei quarti, di Westminster e casuali tacciono finché vale una condizione spuntata; il timer di meditazione suona sempre</translation>
    </message>
    <message>
        <source>When &amp;Do Not Disturb is on</source>
        <translation>Quando &amp;Non disturbare è attivo</translation>
    </message>
    <message>
        <source>During c&amp;alls (a microphone is in use)</source>
        <translation>Durante le &amp;chiamate (un microfono è in uso)</translation>
    </message>
    <message>
        <source>When a &amp;full-screen window is active</source>
        <translation>Quando una &amp;finestra a schermo intero è attiva</translation>
    </message>
    <message>
        <source>When the screen is &amp;locked</source>
        <translation>Quando lo schermo è &amp;bloccato</translation>
    </message>
    <message>
        <source>When I have been a&amp;way for</source>
        <translation>Quando sono &amp;assente da</translation>
    </message>
    <message>
        <source>Minutes away before the bells stay quiet</source>
        <translation>Minuti di assenza prima che le campane tacciano</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <translation>&amp;minuti</translation>
    </message>
    <message>
        <source>Also &amp;show a notification when a bell rings</source>
        <translation>Mostra anche &amp;una notifica quando suona una campana</translation>
    </message>
    <message>
        <source>The bells of the clock, the meditation timer and Test; none while Do Not Disturb is on</source>
        <translation>Per le campane dell&apos;orologio, del timer di meditazione e di «Prova»; nessuna finché Non disturbare è attivo</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to hold the single-instance lock</source>
        <translation>nessuna cartella di runtime (XDG_RUNTIME_DIR) per il blocco di istanza singola</translation>
    </message>
    <message>
        <source>cannot create the single-instance lock %1: %2</source>
        <translation>impossibile creare il blocco di istanza singola %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>cannot take over the single-instance lock %1</source>
        <translation>impossibile rilevare il blocco di istanza singola %1</translation>
    </message>
    <message>
        <source>nothing answers at %1</source>
        <translation>nessuno risponde su %1</translation>
    </message>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to reach it in</source>
        <translation>nessuna cartella di runtime (XDG_RUNTIME_DIR) per raggiungerla</translation>
    </message>
</context>
<context>
    <name>SittingsCalendar</name>
    <message>
        <source>Minutes sat each day, the last 26 weeks</source>
        <translation>Minuti seduti ogni giorno, nelle ultime 26 settimane</translation>
    </message>
    <message>
        <source>%1 days with a sitting</source>
        <translation>%1 giorni con una seduta</translation>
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
        <translation>Sfumature, in minuti al giorno: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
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
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>Sittings</source>
        <translation>Sedute</translation>
    </message>
    <message>
        <source>No sittings yet. Start the meditation timer, and every sitting, finished or stopped, will show here.</source>
        <translation>Ancora nessuna seduta. Avvia il timer di meditazione: ogni seduta, completata o interrotta, comparirà qui.</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Questa settimana:</translation>
    </message>
    <message>
        <source>This month:</source>
        <translation>Questo mese:</translation>
    </message>
    <message>
        <source>All time:</source>
        <translation>In totale:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Serie attuale:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Serie più lunga:</translation>
    </message>
    <message>
        <source>Latest sittings</source>
        <translation>Ultime sedute</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Seduti</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>&amp;Latest sittings</source>
        <translation>&amp;Ultime sedute</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 lines of the log could not be read and are left out.</source>
        <translation>%1 righe del registro non sono leggibili e sono state escluse.</translation>
    </message>
    <message>
        <source>%1 in %2 sittings</source>
        <translation>%1 in %2 sedute</translation>
    </message>
    <message>
        <source> + %1 walking</source>
        <translation> + %1 di cammino</translation>
    </message>
    <message>
        <source>, loop, %1 rounds</source>
        <translation>, a ciclo, %1 giri</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completata</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotta</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati per «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as settings (over %2 KB)</source>
        <translation>«%1» è troppo grande per essere letto come impostazioni (oltre %2 KB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nessun dispositivo MCI aperto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 runs without its single-instance guard: %2</source>
        <translation>%1 è in esecuzione senza la protezione contro avvii multipli: %2</translation>
    </message>
    <message>
        <source>%1 is already running but could not be asked to show itself: %2</source>
        <translation>%1 è già in esecuzione, ma non è stato possibile mostrarlo: %2</translation>
    </message>
</context>
<context>
    <name>quiet</name>
    <message>
        <source>Bells paused until %1</source>
        <translation>Campane in pausa fino alle %1</translation>
    </message>
    <message>
        <source>Bells quiet: Do Not Disturb is on</source>
        <translation>Campane in silenzio: Non disturbare è attivo</translation>
    </message>
    <message>
        <source>Bells quiet: microphone in use</source>
        <translation>Campane in silenzio: microfono in uso</translation>
    </message>
    <message>
        <source>Bells quiet: a full-screen window is active</source>
        <translation>Campane in silenzio: una finestra a schermo intero è attiva</translation>
    </message>
    <message>
        <source>Bells quiet: the screen is locked</source>
        <translation>Campane in silenzio: lo schermo è bloccato</translation>
    </message>
    <message>
        <source>Bells quiet: you are away</source>
        <translation>Campane in silenzio: sei assente</translation>
    </message>
</context>
</TS>
