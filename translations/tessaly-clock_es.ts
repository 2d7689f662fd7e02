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
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Versión = %1</translation>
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
    <name>PauseMenuItems</name>
    <message>
        <source>For 1 hour</source>
        <translation>Durante 1 hora</translation>
    </message>
    <message>
        <source>For 3 hours</source>
        <translation>Durante 3 horas</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Hasta mañana</translation>
    </message>
    <message>
        <source>Pause bells</source>
        <translation>Pausar campanas</translation>
    </message>
    <message>
        <source>Resume bells</source>
        <translation>Reanudar campanas</translation>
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
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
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
</context>
</TS>
