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
        <translation>Méditation&#xa0;: assise</translation>
    </message>
    <message>
        <source>Meditation: stretching</source>
        <translation>Méditation&#xa0;: étirement</translation>
    </message>
    <message>
        <source>Meditation: walking</source>
        <translation>Méditation&#xa0;: marche</translation>
    </message>
    <message>
        <source>Meditation: end</source>
        <translation>Méditation&#xa0;: fin</translation>
    </message>
    <message>
        <source>Bell at %1</source>
        <translation>Cloche de %1</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Bells</source>
        <translation>Cloches</translation>
    </message>
    <message>
        <source>Taps and strikes</source>
        <translation>Frappes et coups</translation>
    </message>
    <message>
        <source>Choose Principle Sound</source>
        <translation>Choisir le son principal</translation>
    </message>
    <message>
        <source>Choose 15 Minute Sound</source>
        <translation>Choisir le son des quarts</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Sitting Time: %1</source>
        <translation>&amp;Durée d&apos;assise : %1</translation>
    </message>
    <message>
        <source>Wal&amp;king Time: %1</source>
        <translation>&amp;Marche : %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Sittings...</source>
        <translation>&amp;Assises…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Click Go to preview sound</source>
        <translation>Cliquez sur Lecture pour écouter le son</translation>
    </message>
    <message>
        <source>H&amp;ourly</source>
        <translation>Chaque &amp;heure</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minutes</translation>
    </message>
    <message>
        <source>&amp;Westminster Chimes</source>
        <translation>Carillon &amp;Westminster</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Au ha&amp;sard</translation>
    </message>
    <message>
        <source>Select mode you would like clock to use</source>
        <translation>Choisissez comment l&apos;horloge sonne</translation>
    </message>
    <message>
        <source>Bell mode</source>
        <translation>Mode de sonnerie</translation>
    </message>
    <message>
        <source>Average number of times clock will ring in 8 hours</source>
        <translation>Nombre moyen de sonneries en 8 heures</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>Fois par jour</translation>
    </message>
    <message>
        <source>Times Per &amp;Day</source>
        <translation>Fois par &amp;jour</translation>
    </message>
    <message>
        <source>This sound rings each hour</source>
        <translation>Ce son retentit à chaque heure</translation>
    </message>
    <message>
        <source>Double Click to select a different sound file</source>
        <translation>Double-cliquez pour choisir un autre fichier son</translation>
    </message>
    <message>
        <source>Main bell sound file</source>
        <translation>Fichier son de la cloche principale</translation>
    </message>
    <message>
        <source>Main &amp;Bell</source>
        <translation>&amp;Cloche</translation>
    </message>
    <message>
        <source>Play the main bell</source>
        <translation>Écouter la cloche principale</translation>
    </message>
    <message>
        <source>Stop the main bell</source>
        <translation>Arrêter la cloche principale</translation>
    </message>
    <message>
        <source>This sound rings each 15 minutes</source>
        <translation>Ce son retentit tous les quarts d&apos;heure</translation>
    </message>
    <message>
        <source>Quarter bell sound file</source>
        <translation>Fichier son de la cloche des quarts</translation>
    </message>
    <message>
        <source>&amp;Quarters</source>
        <translation>&amp;Quarts</translation>
    </message>
    <message>
        <source>Play the quarter bell</source>
        <translation>Écouter la cloche des quarts</translation>
    </message>
    <message>
        <source>Stop the quarter bell</source>
        <translation>Arrêter la cloche des quarts</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>This mode rings like a standard chiming clock</source>
        <translation>Dans ce mode, l&apos;horloge sonne comme une pendule à carillon</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Click to test Winchester mode</source>
        <translation>Cliquez pour essayer le carillon Westminster</translation>
    </message>
    <message>
        <source>This timer will ring bells to start meditation, transition to walking or resting, then resume daily activity</source>
        <translation>Ce minuteur sonne le début de la méditation, le passage à la marche ou au repos, puis le retour aux activités du jour</translation>
    </message>
    <message>
        <source>Meditation Timer</source>
        <translation>Méditation</translation>
    </message>
    <message>
        <source>&amp;Sitting Time</source>
        <translation>&amp;Durée d&apos;assise</translation>
    </message>
    <message>
        <source>Sitting time in minutes</source>
        <translation>Durée d&apos;assise en minutes</translation>
    </message>
    <message>
        <source>Time between first and second sets of bells</source>
        <translation>Temps entre la première et la deuxième série de cloches</translation>
    </message>
    <message>
        <source>&amp;Multiple sittings</source>
        <translation>&amp;Plusieurs assises</translation>
    </message>
    <message>
        <source>Will continue to alternate sitting and walking</source>
        <translation>Continue d&apos;alterner assise et marche</translation>
    </message>
    <message>
        <source>Wal&amp;k or Rest Time </source>
        <translation>&amp;Marche ou repos</translation>
    </message>
    <message>
        <source>Walking time in minutes</source>
        <translation>Durée de marche en minutes</translation>
    </message>
    <message>
        <source>Set this to 0 to eliminate walking period</source>
        <translation>Mettez 0 pour supprimer la marche</translation>
    </message>
    <message>
        <source>Press to start meditation timer at top of next minute</source>
        <translation>Lance le minuteur de méditation au début de la minute suivante</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Ré&amp;duire</translation>
    </message>
    <message>
        <source>Keeps running in System Tray</source>
        <translation>Continue dans la zone de notification</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>When the bells may ring, and how loud</source>
        <translation>Quand les cloches peuvent sonner, et à quel volume</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Stops running but will run again after reboot</source>
        <translation>S&apos;arrête, mais redémarrera après le redémarrage de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Will not run again until program is restarted</source>
        <translation>Ne redémarrera pas tant que le programme ne sera pas relancé</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>B&amp;ells</source>
        <translation>Cl&amp;oches</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For &amp;1 hour</source>
        <translation>Pendant &amp;1 heure</translation>
    </message>
    <message>
        <source>For &amp;3 hours</source>
        <translation>Pendant &amp;3 heures</translation>
    </message>
    <message>
        <source>&amp;Until tomorrow</source>
        <translation>Jusqu&apos;à &amp;demain</translation>
    </message>
    <message>
        <source>&amp;Pause bells</source>
        <translation>&amp;Suspendre les cloches</translation>
    </message>
    <message>
        <source>Re&amp;sume bells</source>
        <translation>Re&amp;prendre les cloches</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Ring only between</source>
        <translation>&amp;Sonner seulement entre</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <translation>&amp;Essayer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>The clock&apos;s bells ring from the first time until just before the second; 22:00 and 07:00 ring through the night</source>
        <translation>Les cloches sonnent de la première heure jusqu&apos;à juste avant la seconde ; 22:00 et 07:00 sonnent toute la nuit</translation>
    </message>
    <message>
        <source>Ring from</source>
        <translation>Sonner à partir de</translation>
    </message>
    <message>
        <source>Ring until</source>
        <translation>Sonner jusqu&apos;à</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Play the main bell at this volume</source>
        <translation>Écouter la cloche principale à ce volume</translation>
    </message>
    <message>
        <source>Bell &amp;volume</source>
        <translation>&amp;Volume des cloches</translation>
    </message>
    <message>
        <source>Interval bell every N minutes while sitting</source>
        <translation>Cloche d&apos;intervalle toutes les N minutes pendant l&apos;assise</translation>
    </message>
    <message>
        <source>0: no interval bell</source>
        <translation>0 : pas de cloche d&apos;intervalle</translation>
    </message>
    <message>
        <source>&amp;Interval bell every</source>
        <translation>Cloche d&apos;&amp;intervalle toutes les</translation>
    </message>
    <message>
        <source>minutes while sitting</source>
        <translation>minutes pendant l&apos;assise</translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Rester silencieux</translation>
    </message>
    <message>
        <source>The hourly, quarter, Westminster and random bells stay quiet while a ticked condition holds; the meditation timer always rings</source>
        <translation>Les cloches des heures, des quarts, de Westminster et au hasard se taisent tant qu&apos;une condition cochée est remplie&#xa0;; le minuteur de méditation sonne toujours</translation>
    </message>
    <message>
        <source>When &amp;Do Not Disturb is on</source>
        <translation>Quand &amp;Ne pas déranger est activé</translation>
    </message>
    <message>
        <source>During c&amp;alls (a microphone is in use)</source>
        <translation>Pendant les &amp;appels (un micro est utilisé)</translation>
    </message>
    <message>
        <source>When a &amp;full-screen window is active</source>
        <translation>Quand une fenêtre &amp;plein écran est active</translation>
    </message>
    <message>
        <source>When the screen is &amp;locked</source>
        <translation>Quand l&apos;é&amp;cran est verrouillé</translation>
    </message>
    <message>
        <source>When I have been a&amp;way for</source>
        <translation>Quand je suis absent &amp;depuis</translation>
    </message>
    <message>
        <source>Minutes away before the bells stay quiet</source>
        <translation>Minutes d&apos;absence avant que les cloches se taisent</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <translation>&amp;minutes</translation>
    </message>
    <message>
        <source>Also &amp;show a notification when a bell rings</source>
        <translation>Afficher aussi &amp;une notification quand une cloche sonne</translation>
    </message>
    <message>
        <source>The bells of the clock, the meditation timer and Test; none while Do Not Disturb is on</source>
        <translation>Pour les cloches de l&apos;horloge, du minuteur de méditation et de «&#xa0;Tester&#xa0;»&#xa0;; aucune tant que Ne pas déranger est activé</translation>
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
    <name>SittingsCalendar</name>
    <message>
        <source>Minutes sat each day, the last 26 weeks</source>
        <translation>Minutes d&apos;assise par jour, sur les 26 dernières semaines</translation>
    </message>
    <message>
        <source>%1 days with a sitting</source>
        <translation>%1 jours avec une assise</translation>
    </message>
    <message>
        <source>%1: %2 min</source>
        <translation>%1 : %2 min</translation>
    </message>
</context>
<context>
    <name>SittingsLegend</name>
    <message>
        <source>Shades, in minutes a day: %1</source>
        <translation>Nuances, en minutes par jour : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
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
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Sittings</source>
        <translation>Assises</translation>
    </message>
    <message>
        <source>No sittings yet. Start the meditation timer, and every sitting, finished or stopped, will show here.</source>
        <translation>Aucune assise pour l&apos;instant. Lancez le minuteur de méditation : chaque assise, terminée ou interrompue, s&apos;affichera ici.</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Cette semaine :</translation>
    </message>
    <message>
        <source>This month:</source>
        <translation>Ce mois-ci :</translation>
    </message>
    <message>
        <source>All time:</source>
        <translation>Au total :</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Série en cours :</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Plus longue série :</translation>
    </message>
    <message>
        <source>Latest sittings</source>
        <translation>Dernières assises</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Assis</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>&amp;Latest sittings</source>
        <translation>&amp;Dernières assises</translation>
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
        <translation>%1 lignes du journal sont illisibles et ont été ignorées.</translation>
    </message>
    <message>
        <source>%1 in %2 sittings</source>
        <translation>%1 en %2 assises</translation>
    </message>
    <message>
        <source> + %1 walking</source>
        <translation> + %1 de marche</translation>
    </message>
    <message>
        <source>, loop, %1 rounds</source>
        <translation>, en boucle, %1 tours</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompue</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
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
    <message>
        <source>Bells quiet: Do Not Disturb is on</source>
        <translation>Cloches silencieuses&#xa0;: Ne pas déranger est activé</translation>
    </message>
    <message>
        <source>Bells quiet: microphone in use</source>
        <translation>Cloches silencieuses&#xa0;: micro utilisé</translation>
    </message>
    <message>
        <source>Bells quiet: a full-screen window is active</source>
        <translation>Cloches silencieuses&#xa0;: une fenêtre plein écran est active</translation>
    </message>
    <message>
        <source>Bells quiet: the screen is locked</source>
        <translation>Cloches silencieuses&#xa0;: l&apos;écran est verrouillé</translation>
    </message>
    <message>
        <source>Bells quiet: you are away</source>
        <translation>Cloches silencieuses&#xa0;: vous êtes absent</translation>
    </message>
</context>
</TS>
