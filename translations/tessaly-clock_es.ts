<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>A bell clock for mindful days.</source>
        <translation>Un reloj de campana para días de atención plena.</translation>
    </message>
    <message>
        <source>It rings on the hour, on the quarters or at random moments, and times your sitting and walking.</source>
        <translation>Suena a la hora en punto, en los cuartos o en momentos al azar, y marca el tiempo de tu meditación sentada y caminando.</translation>
    </message>
    <message>
        <source>The default bell sound is a meditation bell, with a small awakening tap at the start.  When it rings, focus on the sound of the bell until you can no longer hear it.  Take that moment to step out of the rush of daily life...breathe, smile.</source>
        <translation>El sonido predeterminado es una campana de meditación, con un pequeño toque de aviso al principio. Cuando suene, lleva tu atención al sonido de la campana hasta que ya no lo oigas. Aprovecha ese momento para salir de las prisas del día a día... respira, sonríe.</translation>
    </message>
    <message>
        <source>The meditation timer starts with three sounds of the bell.  After the sitting time, it rings once more for stretching, then after a minute two small chimes indicate to stand and start walking.  Finally, two small chimes indicate the end of the meditation.</source>
        <translation>El temporizador de meditación empieza con tres toques de campana. Tras el tiempo sentado, suena una vez más para estirarse; un minuto después, dos pequeños toques indican que es hora de levantarse y empezar a caminar. Por último, dos pequeños toques señalan el final de la meditación.</translation>
    </message>
    <message>
        <source>There is a pause until the top of the minute before the first bell chimes. Selecting the &apos;Multiple Sittings&apos; checkbox will cause the meditation timer to loop until you hit the Stop button.</source>
        <translation>Antes del primer toque hay una pausa hasta el inicio del minuto siguiente. Si marcas la casilla «Varias sentadas», el temporizador se repetirá hasta que pulses el botón Detener.</translation>
    </message>
    <message>
        <source>You may want to adjust the volume of your computer to keep the bells from startling you or visitors.  Right-clicking on the icon in the system tray will allow you to either exit the program one time, or to remove it until it is run again.</source>
        <translation>Quizá quieras ajustar el volumen del ordenador para que las campanas no te sobresalten a ti ni a tus visitas. Con un clic derecho en el icono de la bandeja del sistema puedes salir del programa por esta vez o quitarlo hasta que vuelvas a iniciarlo.</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Versión = %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>BellClock</name>
    <message>
        <source>Meditation: sitting</source>
        <translation>Meditación: sentada</translation>
    </message>
    <message>
        <source>Meditation: stretching</source>
        <translation>Meditación: estiramiento</translation>
    </message>
    <message>
        <source>Meditation: walking</source>
        <translation>Meditación: caminando</translation>
    </message>
    <message>
        <source>Meditation: end</source>
        <translation>Meditación: fin</translation>
    </message>
    <message>
        <source>Bell at %1</source>
        <translation>Campana de las %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Muestra el nombre y la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE (de, fr, pt_BR, en...) instead of the desktop&apos;s language.</source>
        <translation>Usa el IDIOMA indicado (de, fr, pt_BR, en...) en lugar del idioma del escritorio.</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>%1: a bell clock in the system tray for mindful days.
It takes no arguments; a second start shows the running clock.</source>
        <translation>%1: un reloj de campana en la bandeja del sistema para días de atención plena.
No admite argumentos; al iniciarlo de nuevo se muestra el reloj que ya está en marcha.</translation>
    </message>
    <message>
        <source>%1: cannot connect to a display</source>
        <translation>%1: no se puede conectar con una pantalla</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Bells</source>
        <translation>Campanas</translation>
    </message>
    <message>
        <source>Taps and strikes</source>
        <translation>Toques y golpes</translation>
    </message>
    <message>
        <source>Choose Principle Sound</source>
        <translation>Elegir el sonido principal</translation>
    </message>
    <message>
        <source>Choose 15 Minute Sound</source>
        <translation>Elegir el sonido de los cuartos</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Sitting Time: %1</source>
        <translation>Tiempo &amp;sentado: %1</translation>
    </message>
    <message>
        <source>Wal&amp;king Time: %1</source>
        <translation>Ca&amp;minando: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sittings...</source>
        <translation>&amp;Sesiones…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Click Go to preview sound</source>
        <translation>Pulse Reproducir para escuchar el sonido</translation>
    </message>
    <message>
        <source>H&amp;ourly</source>
        <translation>Cada &amp;hora</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minutos</translation>
    </message>
    <message>
        <source>&amp;Westminster Chimes</source>
        <translation>Carillón &amp;Westminster</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Al a&amp;zar</translation>
    </message>
    <message>
        <source>Select mode you would like clock to use</source>
        <translation>Elija cómo quiere que suene el reloj</translation>
    </message>
    <message>
        <source>Bell mode</source>
        <translation>Modo de las campanas</translation>
    </message>
    <message>
        <source>Average number of times clock will ring in 8 hours</source>
        <translation>Número medio de veces que sonará el reloj en 8 horas</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>Veces al día</translation>
    </message>
    <message>
        <source>Times Per &amp;Day</source>
        <translation>&amp;Veces al día</translation>
    </message>
    <message>
        <source>This sound rings each hour</source>
        <translation>Este sonido suena cada hora</translation>
    </message>
    <message>
        <source>Double Click to select a different sound file</source>
        <translation>Haga doble clic para elegir otro archivo de sonido</translation>
    </message>
    <message>
        <source>Main bell sound file</source>
        <translation>Archivo de sonido de la campana principal</translation>
    </message>
    <message>
        <source>Main &amp;Bell</source>
        <translation>&amp;Campana</translation>
    </message>
    <message>
        <source>Play the main bell</source>
        <translation>Reproducir la campana principal</translation>
    </message>
    <message>
        <source>Stop the main bell</source>
        <translation>Detener la campana principal</translation>
    </message>
    <message>
        <source>This sound rings each 15 minutes</source>
        <translation>Este sonido suena cada cuarto de hora</translation>
    </message>
    <message>
        <source>Quarter bell sound file</source>
        <translation>Archivo de sonido de la campana de los cuartos</translation>
    </message>
    <message>
        <source>&amp;Quarters</source>
        <translation>Cuar&amp;tos</translation>
    </message>
    <message>
        <source>Play the quarter bell</source>
        <translation>Reproducir la campana de los cuartos</translation>
    </message>
    <message>
        <source>Stop the quarter bell</source>
        <translation>Detener la campana de los cuartos</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Carillón</translation>
    </message>
    <message>
        <source>This mode rings like a standard chiming clock</source>
        <translation>En este modo suena como un reloj de carillón corriente</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Click to test Winchester mode</source>
        <translation>Pulse para probar el carillón Westminster</translation>
    </message>
    <message>
        <source>This timer will ring bells to start meditation, transition to walking or resting, then resume daily activity</source>
        <translation>Este temporizador toca las campanas al empezar la meditación, al pasar a caminar o descansar y al volver a la actividad diaria</translation>
    </message>
    <message>
        <source>Meditation Timer</source>
        <translation>Meditación</translation>
    </message>
    <message>
        <source>&amp;Sitting Time</source>
        <translation>Tiempo &amp;sentado</translation>
    </message>
    <message>
        <source>Sitting time in minutes</source>
        <translation>Tiempo sentado en minutos</translation>
    </message>
    <message>
        <source>Time between first and second sets of bells</source>
        <translation>Tiempo entre la primera y la segunda serie de campanas</translation>
    </message>
    <message>
        <source>&amp;Multiple sittings</source>
        <translation>&amp;Repetir sesiones</translation>
    </message>
    <message>
        <source>Will continue to alternate sitting and walking</source>
        <translation>Seguirá alternando sentarse y caminar</translation>
    </message>
    <message>
        <source>Wal&amp;k or Rest Time </source>
        <translation>Ca&amp;minar o pausa</translation>
    </message>
    <message>
        <source>Walking time in minutes</source>
        <translation>Tiempo de caminar en minutos</translation>
    </message>
    <message>
        <source>Set this to 0 to eliminate walking period</source>
        <translation>Ponga 0 para suprimir el tiempo de caminar</translation>
    </message>
    <message>
        <source>Press to start meditation timer at top of next minute</source>
        <translation>Inicia el temporizador de meditación al comienzo del minuto siguiente</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>Keeps running in System Tray</source>
        <translation>Sigue en marcha en la bandeja del sistema</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>When the bells may ring, and how loud</source>
        <translation>Cuándo pueden sonar las campanas y con qué volumen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Stops running but will run again after reboot</source>
        <translation>Se cierra, pero volverá a iniciarse al reiniciar el equipo</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Will not run again until program is restarted</source>
        <translation>No volverá a iniciarse hasta que se abra de nuevo el programa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>B&amp;ells</source>
        <translation>Campa&amp;nas</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For &amp;1 hour</source>
        <translation>Durante &amp;1 hora</translation>
    </message>
    <message>
        <source>For &amp;3 hours</source>
        <translation>Durante &amp;3 horas</translation>
    </message>
    <message>
        <source>&amp;Until tomorrow</source>
        <translation>Hasta &amp;mañana</translation>
    </message>
    <message>
        <source>&amp;Pause bells</source>
        <translation>&amp;Pausar campanas</translation>
    </message>
    <message>
        <source>Re&amp;sume bells</source>
        <translation>&amp;Reanudar campanas</translation>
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
        <translation>&amp;Sonar solo entre</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>The clock&apos;s bells ring from the first time until just before the second; 22:00 and 07:00 ring through the night</source>
        <translation>Las campanas suenan desde la primera hora hasta justo antes de la segunda; 22:00 y 07:00 suenan durante la noche</translation>
    </message>
    <message>
        <source>Ring from</source>
        <translation>Sonar desde</translation>
    </message>
    <message>
        <source>Ring until</source>
        <translation>Sonar hasta</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Play the main bell at this volume</source>
        <translation>Reproducir la campana principal con este volumen</translation>
    </message>
    <message>
        <source>Bell &amp;volume</source>
        <translation>&amp;Volumen de las campanas</translation>
    </message>
    <message>
        <source>Interval bell every N minutes while sitting</source>
        <translation>Campana de intervalo cada N minutos durante la sesión</translation>
    </message>
    <message>
        <source>0: no interval bell</source>
        <translation>0: sin campana de intervalo</translation>
    </message>
    <message>
        <source>&amp;Interval bell every</source>
        <translation>Campana de &amp;intervalo cada</translation>
    </message>
    <message>
        <source>minutes while sitting</source>
        <translation>minutos durante la sesión</translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Mantener silencio</translation>
    </message>
    <message>
        <source>The hourly, quarter, Westminster and random bells stay quiet while a ticked condition holds; the meditation timer always rings</source>
        <translation>Las campanas de cada hora, de los cuartos, de Westminster y al azar callan mientras se cumpla una condición marcada; el temporizador de meditación siempre suena</translation>
    </message>
    <message>
        <source>When &amp;Do Not Disturb is on</source>
        <translation>Cuando &amp;No molestar está activado</translation>
    </message>
    <message>
        <source>During c&amp;alls (a microphone is in use)</source>
        <translation>Durante &amp;llamadas (un micrófono está en uso)</translation>
    </message>
    <message>
        <source>When a &amp;full-screen window is active</source>
        <translation>Cuando una ventana a pantalla &amp;completa está activa</translation>
    </message>
    <message>
        <source>When the screen is &amp;locked</source>
        <translation>Cuando la pantalla está &amp;bloqueada</translation>
    </message>
    <message>
        <source>When I have been a&amp;way for</source>
        <translation>Cuando he estado &amp;ausente</translation>
    </message>
    <message>
        <source>Minutes away before the bells stay quiet</source>
        <translation>Minutos de ausencia antes de que las campanas callen</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <translation>&amp;minutos</translation>
    </message>
    <message>
        <source>Also &amp;show a notification when a bell rings</source>
        <translation>Mostrar &amp;también una notificación cuando suene una campana</translation>
    </message>
    <message>
        <source>The bells of the clock, the meditation timer and Test; none while Do Not Disturb is on</source>
        <translation>Para las campanas del reloj, del temporizador de meditación y de «Probar»; ninguna mientras No molestar esté activado</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to hold the single-instance lock</source>
        <translation>no hay carpeta de ejecución (XDG_RUNTIME_DIR) para el bloqueo de instancia única</translation>
    </message>
    <message>
        <source>cannot create the single-instance lock %1: %2</source>
        <translation>no se puede crear el bloqueo de instancia única %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>cannot take over the single-instance lock %1</source>
        <translation>no se puede tomar el bloqueo de instancia única %1</translation>
    </message>
    <message>
        <source>nothing answers at %1</source>
        <translation>nadie responde en %1</translation>
    </message>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to reach it in</source>
        <translation>no hay carpeta de ejecución (XDG_RUNTIME_DIR) para comunicarse con ella</translation>
    </message>
</context>
<context>
    <name>SittingsCalendar</name>
    <message>
        <source>Minutes sat each day, the last 26 weeks</source>
        <translation>Minutos sentado cada día, en las últimas 26 semanas</translation>
    </message>
    <message>
        <source>%1 days with a sitting</source>
        <translation>%1 días con alguna sesión</translation>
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
        <translation>Tonos, en minutos al día: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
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
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Sittings</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>No sittings yet. Start the meditation timer, and every sitting, finished or stopped, will show here.</source>
        <translation>Aún no hay sesiones. Inicie el temporizador de meditación y cada sesión, terminada o detenida, aparecerá aquí.</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Esta semana:</translation>
    </message>
    <message>
        <source>This month:</source>
        <translation>Este mes:</translation>
    </message>
    <message>
        <source>All time:</source>
        <translation>En total:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Racha actual:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Racha más larga:</translation>
    </message>
    <message>
        <source>Latest sittings</source>
        <translation>Últimas sesiones</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sentado</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>&amp;Latest sittings</source>
        <translation>Últimas &amp;sesiones</translation>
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
        <translation>%1 líneas del registro no se pudieron leer y se han omitido.</translation>
    </message>
    <message>
        <source>%1 in %2 sittings</source>
        <translation>%1 en %2 sesiones</translation>
    </message>
    <message>
        <source> + %1 walking</source>
        <translation> + %1 caminando</translation>
    </message>
    <message>
        <source>, loop, %1 rounds</source>
        <translation>, en bucle, %1 rondas</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completada</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dato no válido para «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as settings (over %2 KB)</source>
        <translation>«%1» es demasiado grande para leerse como configuración (más de %2 KB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>No hay ningún dispositivo MCI abierto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 runs without its single-instance guard: %2</source>
        <translation>%1 se ejecuta sin su protección contra instancias múltiples: %2</translation>
    </message>
    <message>
        <source>%1 is already running but could not be asked to show itself: %2</source>
        <translation>%1 ya está en marcha, pero no se le pudo pedir que se mostrara: %2</translation>
    </message>
</context>
<context>
    <name>quiet</name>
    <message>
        <source>Bells paused until %1</source>
        <translation>Campanas en pausa hasta las %1</translation>
    </message>
    <message>
        <source>Bells quiet: Do Not Disturb is on</source>
        <translation>Campanas en silencio: No molestar está activado</translation>
    </message>
    <message>
        <source>Bells quiet: microphone in use</source>
        <translation>Campanas en silencio: micrófono en uso</translation>
    </message>
    <message>
        <source>Bells quiet: a full-screen window is active</source>
        <translation>Campanas en silencio: una ventana a pantalla completa está activa</translation>
    </message>
    <message>
        <source>Bells quiet: the screen is locked</source>
        <translation>Campanas en silencio: la pantalla está bloqueada</translation>
    </message>
    <message>
        <source>Bells quiet: you are away</source>
        <translation>Campanas en silencio: estás ausente</translation>
    </message>
</context>
</TS>
