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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Versie = %1</translation>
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
    <name>PauseMenuItems</name>
    <message>
        <source>For 1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>For 3 hours</source>
        <translation>3 uur</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Tot morgen</translation>
    </message>
    <message>
        <source>Pause bells</source>
        <translation>Bellen pauzeren</translation>
    </message>
    <message>
        <source>Resume bells</source>
        <translation>Bellen hervatten</translation>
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
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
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
</context>
</TS>
