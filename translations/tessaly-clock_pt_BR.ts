<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>A bell clock for mindful days.</source>
        <translation>Um relógio de sino para dias de atenção plena.</translation>
    </message>
    <message>
        <source>It rings on the hour, on the quarters or at random moments, and times your sitting and walking.</source>
        <translation>Ele toca nas horas cheias, nos quartos de hora ou em momentos aleatórios, e marca o tempo da sua meditação sentada e caminhando.</translation>
    </message>
    <message>
        <source>The default bell sound is a meditation bell, with a small awakening tap at the start.  When it rings, focus on the sound of the bell until you can no longer hear it.  Take that moment to step out of the rush of daily life...breathe, smile.</source>
        <translation>O som padrão é um sino de meditação, com um pequeno toque de despertar no início. Quando ele tocar, concentre-se no som do sino até não conseguir mais ouvi-lo. Aproveite esse momento para sair da correria do dia a dia... respire, sorria.</translation>
    </message>
    <message>
        <source>The meditation timer starts with three sounds of the bell.  After the sitting time, it rings once more for stretching, then after a minute two small chimes indicate to stand and start walking.  Finally, two small chimes indicate the end of the meditation.</source>
        <translation>O temporizador de meditação começa com três toques do sino. Depois do tempo sentado, ele toca mais uma vez para alongar; um minuto depois, dois toques suaves indicam que é hora de levantar e começar a caminhar. Por fim, dois toques suaves marcam o fim da meditação.</translation>
    </message>
    <message>
        <source>There is a pause until the top of the minute before the first bell chimes. Selecting the &apos;Multiple Sittings&apos; checkbox will cause the meditation timer to loop until you hit the Stop button.</source>
        <translation>Há uma pausa até o início do minuto seguinte antes do primeiro toque do sino. Marcar a caixa &quot;Várias sessões&quot; faz o temporizador se repetir até você clicar em Parar.</translation>
    </message>
    <message>
        <source>You may want to adjust the volume of your computer to keep the bells from startling you or visitors.  Right-clicking on the icon in the system tray will allow you to either exit the program one time, or to remove it until it is run again.</source>
        <translation>Talvez você queira ajustar o volume do computador para que os sinos não assustem você nem as visitas. Clicando com o botão direito no ícone da bandeja do sistema, você pode sair do programa desta vez ou removê-lo até executá-lo novamente.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Versão = %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Mostra o nome e a versão do programa e sai.</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE (de, fr, pt_BR, en...) instead of the desktop&apos;s language.</source>
        <translation>Usa o IDIOMA indicado (de, fr, pt_BR, en...) em vez do idioma da área de trabalho.</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>%1: a bell clock in the system tray for mindful days.
It takes no arguments; a second start shows the running clock.</source>
        <translation>%1: um relógio de sino na bandeja do sistema para dias de atenção plena.
Não aceita argumentos; iniciá-lo de novo mostra o relógio que já está em execução.</translation>
    </message>
    <message>
        <source>%1: cannot connect to a display</source>
        <translation>%1: não foi possível conectar a uma tela</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente &quot;%1 --help&quot; para mais informações.</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For 1 hour</source>
        <translation>Por 1 hora</translation>
    </message>
    <message>
        <source>For 3 hours</source>
        <translation>Por 3 horas</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Até amanhã</translation>
    </message>
    <message>
        <source>Pause bells</source>
        <translation>Pausar sinos</translation>
    </message>
    <message>
        <source>Resume bells</source>
        <translation>Retomar sinos</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to hold the single-instance lock</source>
        <translation>nenhuma pasta de execução (XDG_RUNTIME_DIR) para a trava de instância única</translation>
    </message>
    <message>
        <source>cannot create the single-instance lock %1: %2</source>
        <translation>não foi possível criar a trava de instância única %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>cannot take over the single-instance lock %1</source>
        <translation>não foi possível assumir a trava de instância única %1</translation>
    </message>
    <message>
        <source>nothing answers at %1</source>
        <translation>nada responde em %1</translation>
    </message>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to reach it in</source>
        <translation>nenhuma pasta de execução (XDG_RUNTIME_DIR) para alcançá-lo</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao gravar os dados de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as settings (over %2 KB)</source>
        <translation>&quot;%1&quot; é grande demais para ser lido como configurações (mais de %2 KB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nenhum dispositivo MCI aberto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 runs without its single-instance guard: %2</source>
        <translation>%1 está em execução sem sua proteção contra instâncias múltiplas: %2</translation>
    </message>
    <message>
        <source>%1 is already running but could not be asked to show itself: %2</source>
        <translation>%1 já está em execução, mas não foi possível pedir que ele aparecesse: %2</translation>
    </message>
</context>
<context>
    <name>quiet</name>
    <message>
        <source>Bells paused until %1</source>
        <translation>Sinos pausados até %1</translation>
    </message>
</context>
</TS>
