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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Version = %1</translation>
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
    <name>PauseMenuItems</name>
    <message>
        <source>For 1 hour</source>
        <translation>Für 1 Stunde</translation>
    </message>
    <message>
        <source>For 3 hours</source>
        <translation>Für 3 Stunden</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Bis morgen</translation>
    </message>
    <message>
        <source>Pause bells</source>
        <translation>Glocken pausieren</translation>
    </message>
    <message>
        <source>Resume bells</source>
        <translation>Pause beenden</translation>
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
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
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
</context>
</TS>
