<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>A bell clock for mindful days.</source>
        <translation>Une horloge à cloche pour des journées en pleine conscience.</translation>
    </message>
    <message>
        <source>It rings on the hour, on the quarters or at random moments, and times your sitting and walking.</source>
        <translation>Elle sonne à l&apos;heure, aux quarts d&apos;heure ou à des moments choisis au hasard, et chronomètre vos temps d&apos;assise et de marche.</translation>
    </message>
    <message>
        <source>The default bell sound is a meditation bell, with a small awakening tap at the start.  When it rings, focus on the sound of the bell until you can no longer hear it.  Take that moment to step out of the rush of daily life...breathe, smile.</source>
        <translation>Le son par défaut est une cloche de méditation, précédée d&apos;une petite frappe d&apos;éveil. Quand elle sonne, portez votre attention sur son chant jusqu&apos;à ce qu&apos;il s&apos;éteigne. Prenez cet instant pour sortir de l&apos;agitation du quotidien... respirez, souriez.</translation>
    </message>
    <message>
        <source>The meditation timer starts with three sounds of the bell.  After the sitting time, it rings once more for stretching, then after a minute two small chimes indicate to stand and start walking.  Finally, two small chimes indicate the end of the meditation.</source>
        <translation>Le minuteur de méditation commence par trois coups de cloche. Après le temps d&apos;assise, il sonne encore une fois pour s&apos;étirer ; une minute plus tard, deux petits carillons invitent à se lever et à marcher. Enfin, deux petits carillons marquent la fin de la méditation.</translation>
    </message>
    <message>
        <source>There is a pause until the top of the minute before the first bell chimes. Selecting the &apos;Multiple Sittings&apos; checkbox will cause the meditation timer to loop until you hit the Stop button.</source>
        <translation>Une pause précède le premier coup de cloche, jusqu&apos;au début de la minute suivante. Si la case «&#xa0;Plusieurs assises&#xa0;» est cochée, le minuteur recommence en boucle jusqu&apos;à ce que vous cliquiez sur Arrêter.</translation>
    </message>
    <message>
        <source>You may want to adjust the volume of your computer to keep the bells from startling you or visitors.  Right-clicking on the icon in the system tray will allow you to either exit the program one time, or to remove it until it is run again.</source>
        <translation>Réglez le volume de votre ordinateur pour que les cloches ne vous fassent pas sursauter, ni vous ni vos visiteurs. Un clic droit sur l&apos;icône de la zone de notification permet de quitter le programme pour cette fois, ou de le retirer jusqu&apos;à ce qu&apos;il soit relancé.</translation>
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
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Affiche le nom et la version du programme et quitte.</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE (de, fr, pt_BR, en...) instead of the desktop&apos;s language.</source>
        <translation>Utilise la LANGUE indiquée (de, fr, pt_BR, en...) au lieu de celle du bureau.</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>%1: a bell clock in the system tray for mindful days.
It takes no arguments; a second start shows the running clock.</source>
        <translation>%1&#xa0;: une horloge à cloche dans la zone de notification, pour des journées en pleine conscience.
Elle ne prend aucun argument&#xa0;; un second lancement affiche l&apos;horloge déjà ouverte.</translation>
    </message>
    <message>
        <source>%1: cannot connect to a display</source>
        <translation>%1&#xa0;: impossible de se connecter à l&apos;affichage</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For 1 hour</source>
        <translation>Pendant 1 heure</translation>
    </message>
    <message>
        <source>For 3 hours</source>
        <translation>Pendant 3 heures</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Jusqu&apos;à demain</translation>
    </message>
    <message>
        <source>Pause bells</source>
        <translation>Suspendre les cloches</translation>
    </message>
    <message>
        <source>Resume bells</source>
        <translation>Reprendre les cloches</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to hold the single-instance lock</source>
        <translation>aucun dossier d&apos;exécution (XDG_RUNTIME_DIR) pour le verrou d&apos;instance unique</translation>
    </message>
    <message>
        <source>cannot create the single-instance lock %1: %2</source>
        <translation>impossible de créer le verrou d&apos;instance unique %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>cannot take over the single-instance lock %1</source>
        <translation>impossible de reprendre le verrou d&apos;instance unique %1</translation>
    </message>
    <message>
        <source>nothing answers at %1</source>
        <translation>rien ne répond sur %1</translation>
    </message>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to reach it in</source>
        <translation>aucun dossier d&apos;exécution (XDG_RUNTIME_DIR) pour la joindre</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as settings (over %2 KB)</source>
        <translation>«&#xa0;%1&#xa0;» est trop volumineux pour être lu comme fichier de réglages (plus de %2&#xa0;Ko)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Aucun périphérique MCI ouvert</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 runs without its single-instance guard: %2</source>
        <translation>%1 fonctionne sans sa protection contre les lancements multiples&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is already running but could not be asked to show itself: %2</source>
        <translation>%1 est déjà lancé, mais n&apos;a pas pu être affiché&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>quiet</name>
    <message>
        <source>Bells paused until %1</source>
        <translation>Cloches suspendues jusqu&apos;à %1</translation>
    </message>
</context>
</TS>
