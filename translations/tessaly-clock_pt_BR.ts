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
        <source>Version = %1</source>
        <translation>Versão = %1</translation>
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
        <translation>Meditação: sentada</translation>
    </message>
    <message>
        <source>Meditation: stretching</source>
        <translation>Meditação: alongamento</translation>
    </message>
    <message>
        <source>Meditation: walking</source>
        <translation>Meditação: caminhada</translation>
    </message>
    <message>
        <source>Meditation: end</source>
        <translation>Meditação: fim</translation>
    </message>
    <message>
        <source>Bell at %1</source>
        <translation>Sino das %1</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Bells</source>
        <translation>Sinos</translation>
    </message>
    <message>
        <source>Taps and strikes</source>
        <translation>Toques e batidas</translation>
    </message>
    <message>
        <source>Choose Principle Sound</source>
        <translation>Escolher o som principal</translation>
    </message>
    <message>
        <source>Choose 15 Minute Sound</source>
        <translation>Escolher o som dos quartos</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Sitting Time: %1</source>
        <translation>Tempo senta&amp;do: %1</translation>
    </message>
    <message>
        <source>Wal&amp;king Time: %1</source>
        <translation>&amp;Caminhada: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Sittings...</source>
        <translation>&amp;Sessões…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Click Go to preview sound</source>
        <translation>Clique em Tocar para ouvir o som</translation>
    </message>
    <message>
        <source>H&amp;ourly</source>
        <translation>De &amp;hora em hora</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minutos</translation>
    </message>
    <message>
        <source>&amp;Westminster Chimes</source>
        <translation>Carrilhão &amp;Westminster</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>A&amp;o acaso</translation>
    </message>
    <message>
        <source>Select mode you would like clock to use</source>
        <translation>Escolha como o relógio deve tocar</translation>
    </message>
    <message>
        <source>Bell mode</source>
        <translation>Modo dos sinos</translation>
    </message>
    <message>
        <source>Average number of times clock will ring in 8 hours</source>
        <translation>Número médio de vezes que o relógio toca em 8 horas</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>Vezes por dia</translation>
    </message>
    <message>
        <source>Times Per &amp;Day</source>
        <translation>&amp;Vezes por dia</translation>
    </message>
    <message>
        <source>This sound rings each hour</source>
        <translation>Este som toca a cada hora</translation>
    </message>
    <message>
        <source>Double Click to select a different sound file</source>
        <translation>Clique duas vezes para escolher outro arquivo de som</translation>
    </message>
    <message>
        <source>Main bell sound file</source>
        <translation>Arquivo de som do sino principal</translation>
    </message>
    <message>
        <source>Main &amp;Bell</source>
        <translation>&amp;Sino</translation>
    </message>
    <message>
        <source>Play the main bell</source>
        <translation>Tocar o sino principal</translation>
    </message>
    <message>
        <source>Stop the main bell</source>
        <translation>Parar o sino principal</translation>
    </message>
    <message>
        <source>This sound rings each 15 minutes</source>
        <translation>Este som toca a cada 15 minutos</translation>
    </message>
    <message>
        <source>Quarter bell sound file</source>
        <translation>Arquivo de som do sino dos quartos</translation>
    </message>
    <message>
        <source>&amp;Quarters</source>
        <translation>&amp;Quartos</translation>
    </message>
    <message>
        <source>Play the quarter bell</source>
        <translation>Tocar o sino dos quartos</translation>
    </message>
    <message>
        <source>Stop the quarter bell</source>
        <translation>Parar o sino dos quartos</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Carrilhão</translation>
    </message>
    <message>
        <source>This mode rings like a standard chiming clock</source>
        <translation>Neste modo o relógio toca como um relógio de carrilhão comum</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>Click to test Winchester mode</source>
        <translation>Clique para testar o carrilhão Westminster</translation>
    </message>
    <message>
        <source>This timer will ring bells to start meditation, transition to walking or resting, then resume daily activity</source>
        <translation>Este timer toca os sinos para começar a meditação, passar à caminhada ou ao descanso e voltar às atividades do dia</translation>
    </message>
    <message>
        <source>Meditation Timer</source>
        <translation>Meditação</translation>
    </message>
    <message>
        <source>&amp;Sitting Time</source>
        <translation>Tempo senta&amp;do</translation>
    </message>
    <message>
        <source>Sitting time in minutes</source>
        <translation>Tempo sentado em minutos</translation>
    </message>
    <message>
        <source>Time between first and second sets of bells</source>
        <translation>Tempo entre a primeira e a segunda série de sinos</translation>
    </message>
    <message>
        <source>&amp;Multiple sittings</source>
        <translation>Várias s&amp;essões</translation>
    </message>
    <message>
        <source>Will continue to alternate sitting and walking</source>
        <translation>Continua alternando sentar e caminhar</translation>
    </message>
    <message>
        <source>Wal&amp;k or Rest Time </source>
        <translation>&amp;Caminhada/pausa</translation>
    </message>
    <message>
        <source>Walking time in minutes</source>
        <translation>Tempo de caminhada em minutos</translation>
    </message>
    <message>
        <source>Set this to 0 to eliminate walking period</source>
        <translation>Use 0 para não ter caminhada</translation>
    </message>
    <message>
        <source>Press to start meditation timer at top of next minute</source>
        <translation>Inicia o timer de meditação no começo do próximo minuto</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>Keeps running in System Tray</source>
        <translation>Continua rodando na bandeja do sistema</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferências…</translation>
    </message>
    <message>
        <source>When the bells may ring, and how loud</source>
        <translation>Quando os sinos podem tocar, e com que volume</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Stops running but will run again after reboot</source>
        <translation>Fecha, mas volta a rodar depois que o computador reiniciar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Will not run again until program is restarted</source>
        <translation>Não volta a rodar até o programa ser aberto de novo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>B&amp;ells</source>
        <translation>Si&amp;nos</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For &amp;1 hour</source>
        <translation>Por &amp;1 hora</translation>
    </message>
    <message>
        <source>For &amp;3 hours</source>
        <translation>Por &amp;3 horas</translation>
    </message>
    <message>
        <source>&amp;Until tomorrow</source>
        <translation>Até &amp;amanhã</translation>
    </message>
    <message>
        <source>&amp;Pause bells</source>
        <translation>&amp;Pausar sinos</translation>
    </message>
    <message>
        <source>Re&amp;sume bells</source>
        <translation>Re&amp;tomar sinos</translation>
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
        <translation>&amp;Tocar só entre</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>The clock&apos;s bells ring from the first time until just before the second; 22:00 and 07:00 ring through the night</source>
        <translation>Os sinos tocam do primeiro horário até pouco antes do segundo; 22:00 e 07:00 tocam a noite toda</translation>
    </message>
    <message>
        <source>Ring from</source>
        <translation>Tocar a partir de</translation>
    </message>
    <message>
        <source>Ring until</source>
        <translation>Tocar até</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Play the main bell at this volume</source>
        <translation>Tocar o sino principal neste volume</translation>
    </message>
    <message>
        <source>Bell &amp;volume</source>
        <translation>&amp;Volume dos sinos</translation>
    </message>
    <message>
        <source>Interval bell every N minutes while sitting</source>
        <translation>Sino de intervalo a cada N minutos sentado</translation>
    </message>
    <message>
        <source>0: no interval bell</source>
        <translation>0: sem sino de intervalo</translation>
    </message>
    <message>
        <source>&amp;Interval bell every</source>
        <translation>Sino de &amp;intervalo a cada</translation>
    </message>
    <message>
        <source>minutes while sitting</source>
        <translation>minutos sentado</translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Ficar em silêncio</translation>
    </message>
    <message>
        <source>The hourly, quarter, Westminster and random bells stay quiet while a ticked condition holds; the meditation timer always rings</source>
        <translation>Os sinos das horas, dos quartos, de Westminster e aleatórios silenciam enquanto uma condição marcada valer; o temporizador de meditação sempre toca</translation>
    </message>
    <message>
        <source>When &amp;Do Not Disturb is on</source>
        <translation>Quando &amp;Não perturbe estiver ativado</translation>
    </message>
    <message>
        <source>During c&amp;alls (a microphone is in use)</source>
        <translation>Durante &amp;chamadas (um microfone está em uso)</translation>
    </message>
    <message>
        <source>When a &amp;full-screen window is active</source>
        <translation>Quando uma janela em tela cheia estiver &amp;ativa</translation>
    </message>
    <message>
        <source>When the screen is &amp;locked</source>
        <translation>Quando a tela estiver &amp;bloqueada</translation>
    </message>
    <message>
        <source>When I have been a&amp;way for</source>
        <translation>Quando eu estiver ausente &amp;há</translation>
    </message>
    <message>
        <source>Minutes away before the bells stay quiet</source>
        <translation>Minutos de ausência antes de os sinos silenciarem</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <translation>&amp;minutos</translation>
    </message>
    <message>
        <source>Also &amp;show a notification when a bell rings</source>
        <translation>Mostrar também uma notificação quando um &amp;sino tocar</translation>
    </message>
    <message>
        <source>The bells of the clock, the meditation timer and Test; none while Do Not Disturb is on</source>
        <translation>Para os sinos do relógio, do temporizador de meditação e de “Testar”; nenhuma enquanto Não perturbe estiver ativado</translation>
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
    <name>SittingsCalendar</name>
    <message>
        <source>Minutes sat each day, the last 26 weeks</source>
        <translation>Minutos sentado por dia, nas últimas 26 semanas</translation>
    </message>
    <message>
        <source>%1 days with a sitting</source>
        <translation>%1 dias com sessão</translation>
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
        <translation>Tons, em minutos por dia: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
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
        <translation>1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>Sittings</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>No sittings yet. Start the meditation timer, and every sitting, finished or stopped, will show here.</source>
        <translation>Ainda não há sessões. Inicie o timer de meditação: cada sessão, concluída ou interrompida, vai aparecer aqui.</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Esta semana:</translation>
    </message>
    <message>
        <source>This month:</source>
        <translation>Este mês:</translation>
    </message>
    <message>
        <source>All time:</source>
        <translation>No total:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Sequência atual:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Maior sequência:</translation>
    </message>
    <message>
        <source>Latest sittings</source>
        <translation>Últimas sessões</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sentado</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Planejado</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>&amp;Latest sittings</source>
        <translation>Últimas &amp;sessões</translation>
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
        <translation>%1 linhas do registro não puderam ser lidas e foram deixadas de fora.</translation>
    </message>
    <message>
        <source>%1 in %2 sittings</source>
        <translation>%1 em %2 sessões</translation>
    </message>
    <message>
        <source> + %1 walking</source>
        <translation> + %1 de caminhada</translation>
    </message>
    <message>
        <source>, loop, %1 rounds</source>
        <translation>, em ciclo, %1 rodadas</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>concluída</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompida</translation>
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
        <translation>Diminuir</translation>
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
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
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
    <message>
        <source>Bells quiet: Do Not Disturb is on</source>
        <translation>Sinos em silêncio: Não perturbe ativado</translation>
    </message>
    <message>
        <source>Bells quiet: microphone in use</source>
        <translation>Sinos em silêncio: microfone em uso</translation>
    </message>
    <message>
        <source>Bells quiet: a full-screen window is active</source>
        <translation>Sinos em silêncio: uma janela em tela cheia está ativa</translation>
    </message>
    <message>
        <source>Bells quiet: the screen is locked</source>
        <translation>Sinos em silêncio: a tela está bloqueada</translation>
    </message>
    <message>
        <source>Bells quiet: you are away</source>
        <translation>Sinos em silêncio: você está ausente</translation>
    </message>
</context>
</TS>
