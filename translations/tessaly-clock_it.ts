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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Versione = %1</translation>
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
    <name>PauseMenuItems</name>
    <message>
        <source>For 1 hour</source>
        <translation>Per 1 ora</translation>
    </message>
    <message>
        <source>For 3 hours</source>
        <translation>Per 3 ore</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Fino a domani</translation>
    </message>
    <message>
        <source>Pause bells</source>
        <translation>Metti in pausa le campane</translation>
    </message>
    <message>
        <source>Resume bells</source>
        <translation>Riprendi le campane</translation>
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
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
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
</context>
</TS>
