<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>A bell clock for mindful days.</source>
        <translation>Zegar z dzwonkiem na dni pełne uważności.</translation>
    </message>
    <message>
        <source>It rings on the hour, on the quarters or at random moments, and times your sitting and walking.</source>
        <translation>Dzwoni o pełnych godzinach, co kwadrans lub w losowych chwilach i odmierza czas medytacji na siedząco i w ruchu.</translation>
    </message>
    <message>
        <source>The default bell sound is a meditation bell, with a small awakening tap at the start.  When it rings, focus on the sound of the bell until you can no longer hear it.  Take that moment to step out of the rush of daily life...breathe, smile.</source>
        <translation>Domyślny dźwięk to dzwon medytacyjny z krótkim, budzącym uderzeniem na początku. Gdy zabrzmi, skup się na jego dźwięku, aż przestaniesz go słyszeć. Wykorzystaj tę chwilę, by wyjść z pośpiechu codzienności... oddychaj, uśmiechnij się.</translation>
    </message>
    <message>
        <source>The meditation timer starts with three sounds of the bell.  After the sitting time, it rings once more for stretching, then after a minute two small chimes indicate to stand and start walking.  Finally, two small chimes indicate the end of the meditation.</source>
        <translation>Minutnik medytacji zaczyna się trzema uderzeniami dzwonu. Po czasie siedzenia dzwoni jeszcze raz na rozciąganie, a po minucie dwa małe dzwonki oznajmiają, że czas wstać i zacząć chodzić. Na koniec dwa małe dzwonki kończą medytację.</translation>
    </message>
    <message>
        <source>There is a pause until the top of the minute before the first bell chimes. Selecting the &apos;Multiple Sittings&apos; checkbox will cause the meditation timer to loop until you hit the Stop button.</source>
        <translation>Przed pierwszym uderzeniem dzwonu następuje przerwa do początku kolejnej minuty. Zaznaczenie pola „Wiele sesji” sprawia, że minutnik powtarza się, dopóki nie klikniesz przycisku Stop.</translation>
    </message>
    <message>
        <source>You may want to adjust the volume of your computer to keep the bells from startling you or visitors.  Right-clicking on the icon in the system tray will allow you to either exit the program one time, or to remove it until it is run again.</source>
        <translation>Warto dostosować głośność komputera, aby dzwony nie przestraszyły ciebie ani gości. Kliknięcie prawym przyciskiem ikony w zasobniku systemowym pozwala zakończyć program jednorazowo albo usunąć go do czasu ponownego uruchomienia.</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Wersja = %1</translation>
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
        <translation>Medytacja: siedzenie</translation>
    </message>
    <message>
        <source>Meditation: stretching</source>
        <translation>Medytacja: rozciąganie</translation>
    </message>
    <message>
        <source>Meditation: walking</source>
        <translation>Medytacja: chodzenie</translation>
    </message>
    <message>
        <source>Meditation: end</source>
        <translation>Medytacja: koniec</translation>
    </message>
    <message>
        <source>Bell at %1</source>
        <translation>Dzwon o %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Wyświetla nazwę i wersję programu i kończy działanie.</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE (de, fr, pt_BR, en...) instead of the desktop&apos;s language.</source>
        <translation>Używa języka JĘZYK (de, fr, pt_BR, en...) zamiast języka pulpitu.</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>JĘZYK</translation>
    </message>
    <message>
        <source>%1: a bell clock in the system tray for mindful days.
It takes no arguments; a second start shows the running clock.</source>
        <translation>%1: zegar z dzwonkiem w zasobniku systemowym na dni pełne uważności.
Nie przyjmuje argumentów; ponowne uruchomienie pokazuje działający zegar.</translation>
    </message>
    <message>
        <source>%1: cannot connect to a display</source>
        <translation>%1: nie można połączyć się z ekranem</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Bells</source>
        <translation>Dzwony</translation>
    </message>
    <message>
        <source>Taps and strikes</source>
        <translation>Uderzenia i wybicia</translation>
    </message>
    <message>
        <source>Choose Principle Sound</source>
        <translation>Wybierz główny dźwięk</translation>
    </message>
    <message>
        <source>Choose 15 Minute Sound</source>
        <translation>Wybierz dźwięk kwadransów</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Zatrzy&amp;maj</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>St&amp;art</translation>
    </message>
    <message>
        <source>&amp;Sitting Time: %1</source>
        <translation>Czas &amp;siedzenia: %1</translation>
    </message>
    <message>
        <source>Wal&amp;king Time: %1</source>
        <translation>Czas chod&amp;u: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Sittings...</source>
        <translation>&amp;Sesje…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Click Go to preview sound</source>
        <translation>Kliknij Odtwórz, aby posłuchać dźwięku</translation>
    </message>
    <message>
        <source>H&amp;ourly</source>
        <translation>Co &amp;godzinę</translation>
    </message>
    <message>
        <source>&amp;15 Minutes</source>
        <translation>&amp;15 minut</translation>
    </message>
    <message>
        <source>&amp;Westminster Chimes</source>
        <translation>Kuranty &amp;Westminster</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Losowo</translation>
    </message>
    <message>
        <source>Select mode you would like clock to use</source>
        <translation>Wybierz, jak ma dzwonić zegar</translation>
    </message>
    <message>
        <source>Bell mode</source>
        <translation>Tryb dzwonów</translation>
    </message>
    <message>
        <source>Average number of times clock will ring in 8 hours</source>
        <translation>Średnia liczba uderzeń zegara w ciągu 8 godzin</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>Razy dziennie</translation>
    </message>
    <message>
        <source>Times Per &amp;Day</source>
        <translation>Razy na &amp;dzień</translation>
    </message>
    <message>
        <source>This sound rings each hour</source>
        <translation>Ten dźwięk rozbrzmiewa co godzinę</translation>
    </message>
    <message>
        <source>Double Click to select a different sound file</source>
        <translation>Kliknij dwukrotnie, aby wybrać inny plik dźwiękowy</translation>
    </message>
    <message>
        <source>Main bell sound file</source>
        <translation>Plik dźwiękowy głównego dzwonu</translation>
    </message>
    <message>
        <source>Main &amp;Bell</source>
        <translation>Dzw&amp;on</translation>
    </message>
    <message>
        <source>Play the main bell</source>
        <translation>Odtwórz główny dzwon</translation>
    </message>
    <message>
        <source>Stop the main bell</source>
        <translation>Zatrzymaj główny dzwon</translation>
    </message>
    <message>
        <source>This sound rings each 15 minutes</source>
        <translation>Ten dźwięk rozbrzmiewa co kwadrans</translation>
    </message>
    <message>
        <source>Quarter bell sound file</source>
        <translation>Plik dźwiękowy dzwonu kwadransów</translation>
    </message>
    <message>
        <source>&amp;Quarters</source>
        <translation>&amp;Kwadrans</translation>
    </message>
    <message>
        <source>Play the quarter bell</source>
        <translation>Odtwórz dzwon kwadransów</translation>
    </message>
    <message>
        <source>Stop the quarter bell</source>
        <translation>Zatrzymaj dzwon kwadransów</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Kuranty</translation>
    </message>
    <message>
        <source>This mode rings like a standard chiming clock</source>
        <translation>W tym trybie zegar dzwoni jak zwykły zegar z kurantem</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>Click to test Winchester mode</source>
        <translation>Kliknij, aby wypróbować kuranty Westminster</translation>
    </message>
    <message>
        <source>This timer will ring bells to start meditation, transition to walking or resting, then resume daily activity</source>
        <translation>Ten minutnik dzwoni na początek medytacji, na przejście do chodzenia lub odpoczynku i na powrót do codziennych zajęć</translation>
    </message>
    <message>
        <source>Meditation Timer</source>
        <translation>Medytacja</translation>
    </message>
    <message>
        <source>&amp;Sitting Time</source>
        <translation>Czas &amp;siedzenia</translation>
    </message>
    <message>
        <source>Sitting time in minutes</source>
        <translation>Czas siedzenia w minutach</translation>
    </message>
    <message>
        <source>Time between first and second sets of bells</source>
        <translation>Czas między pierwszą a drugą serią dzwonów</translation>
    </message>
    <message>
        <source>&amp;Multiple sittings</source>
        <translation>Wiele s&amp;esji</translation>
    </message>
    <message>
        <source>Will continue to alternate sitting and walking</source>
        <translation>Siedzenie i chodzenie będą się przeplatać</translation>
    </message>
    <message>
        <source>Wal&amp;k or Rest Time </source>
        <translation>Chód lub prze&amp;rwa</translation>
    </message>
    <message>
        <source>Walking time in minutes</source>
        <translation>Czas chodzenia w minutach</translation>
    </message>
    <message>
        <source>Set this to 0 to eliminate walking period</source>
        <translation>Ustaw 0, aby pominąć chodzenie</translation>
    </message>
    <message>
        <source>Press to start meditation timer at top of next minute</source>
        <translation>Uruchamia minutnik medytacji na początku następnej minuty</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimalizuj</translation>
    </message>
    <message>
        <source>Keeps running in System Tray</source>
        <translation>Działa dalej w zasobniku systemowym</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencje…</translation>
    </message>
    <message>
        <source>When the bells may ring, and how loud</source>
        <translation>Kiedy dzwony mogą dzwonić i jak głośno</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Stops running but will run again after reboot</source>
        <translation>Kończy działanie, ale uruchomi się znowu po restarcie komputera</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Will not run again until program is restarted</source>
        <translation>Nie uruchomi się, dopóki program nie zostanie ponownie włączony</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>B&amp;ells</source>
        <translation>Dzwo&amp;ny</translation>
    </message>
</context>
<context>
    <name>PauseMenuItems</name>
    <message>
        <source>For &amp;1 hour</source>
        <translation>Na &amp;1 godzinę</translation>
    </message>
    <message>
        <source>For &amp;3 hours</source>
        <translation>Na &amp;3 godziny</translation>
    </message>
    <message>
        <source>&amp;Until tomorrow</source>
        <translation>Do &amp;jutra</translation>
    </message>
    <message>
        <source>&amp;Pause bells</source>
        <translation>&amp;Wstrzymaj dzwony</translation>
    </message>
    <message>
        <source>Re&amp;sume bells</source>
        <translation>Wz&amp;nów dzwony</translation>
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
        <translation>&amp;Dzwoń tylko między</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <translation>&amp;Wypróbuj</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>The clock&apos;s bells ring from the first time until just before the second; 22:00 and 07:00 ring through the night</source>
        <translation>Dzwony dzwonią od pierwszej godziny do chwili przed drugą; 22:00 i 07:00 dzwonią przez całą noc</translation>
    </message>
    <message>
        <source>Ring from</source>
        <translation>Dzwoń od</translation>
    </message>
    <message>
        <source>Ring until</source>
        <translation>Dzwoń do</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Play the main bell at this volume</source>
        <translation>Odtwórz główny dzwon z tą głośnością</translation>
    </message>
    <message>
        <source>Bell &amp;volume</source>
        <translation>&amp;Głośność dzwonów</translation>
    </message>
    <message>
        <source>Interval bell every N minutes while sitting</source>
        <translation>Dzwon interwałowy co N minut podczas siedzenia</translation>
    </message>
    <message>
        <source>0: no interval bell</source>
        <translation>0: bez dzwonu interwałowego</translation>
    </message>
    <message>
        <source>&amp;Interval bell every</source>
        <translation>Dzwon &amp;interwałowy co</translation>
    </message>
    <message>
        <source>minutes while sitting</source>
        <translation>minut podczas siedzenia</translation>
    </message>
    <message>
        <source>Stay quiet</source>
        <translation>Zachowaj ciszę</translation>
    </message>
    <message>
        <source>The hourly, quarter, Westminster and random bells stay quiet while a ticked condition holds; the meditation timer always rings</source>
        <translation>Dzwony godzinne, kwadransowe, westminsterskie i losowe milczą, dopóki spełniony jest zaznaczony warunek; minutnik medytacji dzwoni zawsze</translation>
    </message>
    <message>
        <source>When &amp;Do Not Disturb is on</source>
        <translation>Gdy włączone jest &amp;Nie przeszkadzać</translation>
    </message>
    <message>
        <source>During c&amp;alls (a microphone is in use)</source>
        <translation>Podczas &amp;rozmów (mikrofon jest w użyciu)</translation>
    </message>
    <message>
        <source>When a &amp;full-screen window is active</source>
        <translation>Gdy aktywne jest okno &amp;pełnoekranowe</translation>
    </message>
    <message>
        <source>When the screen is &amp;locked</source>
        <translation>Gdy ekran jest &amp;zablokowany</translation>
    </message>
    <message>
        <source>When I have been a&amp;way for</source>
        <translation>Gdy jestem nieobe&amp;cny od</translation>
    </message>
    <message>
        <source>Minutes away before the bells stay quiet</source>
        <translation>Minuty nieobecności, po których dzwony milkną</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <translation>&amp;minut</translation>
    </message>
    <message>
        <source>Also &amp;show a notification when a bell rings</source>
        <translation>Pokazuj &amp;też powiadomienie, gdy bije dzwon</translation>
    </message>
    <message>
        <source>The bells of the clock, the meditation timer and Test; none while Do Not Disturb is on</source>
        <translation>Dla dzwonów zegara, minutnika medytacji i „Test”; żadne, gdy włączone jest Nie przeszkadzać</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to hold the single-instance lock</source>
        <translation>brak katalogu uruchomieniowego (XDG_RUNTIME_DIR) na blokadę pojedynczej instancji</translation>
    </message>
    <message>
        <source>cannot create the single-instance lock %1: %2</source>
        <translation>nie można utworzyć blokady pojedynczej instancji %1: %2</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>cannot take over the single-instance lock %1</source>
        <translation>nie można przejąć blokady pojedynczej instancji %1</translation>
    </message>
    <message>
        <source>nothing answers at %1</source>
        <translation>nic nie odpowiada pod adresem %1</translation>
    </message>
    <message>
        <source>no runtime folder (XDG_RUNTIME_DIR) to reach it in</source>
        <translation>brak katalogu uruchomieniowego (XDG_RUNTIME_DIR), by się z nim połączyć</translation>
    </message>
</context>
<context>
    <name>SittingsCalendar</name>
    <message>
        <source>Minutes sat each day, the last 26 weeks</source>
        <translation>Minuty siedzenia każdego dnia w ostatnich 26 tygodniach</translation>
    </message>
    <message>
        <source>%1 days with a sitting</source>
        <translation>Dni z sesją: %1</translation>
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
        <translation>Odcienie w minutach dziennie: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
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
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>Dni: %1</translation>
    </message>
    <message>
        <source>Sittings</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>No sittings yet. Start the meditation timer, and every sitting, finished or stopped, will show here.</source>
        <translation>Nie ma jeszcze żadnych sesji. Uruchom minutnik medytacji, a każda sesja, ukończona lub przerwana, pojawi się tutaj.</translation>
    </message>
    <message>
        <source>This week:</source>
        <translation>Ten tydzień:</translation>
    </message>
    <message>
        <source>This month:</source>
        <translation>Ten miesiąc:</translation>
    </message>
    <message>
        <source>All time:</source>
        <translation>Łącznie:</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Obecna seria:</translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation>Najdłuższa seria:</translation>
    </message>
    <message>
        <source>Latest sittings</source>
        <translation>Ostatnie sesje</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Siedzenie</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>&amp;Latest sittings</source>
        <translation>&amp;Ostatnie sesje</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 lines of the log could not be read and are left out.</source>
        <translation>Nieczytelne wiersze dziennika (%1) zostały pominięte.</translation>
    </message>
    <message>
        <source>%1 in %2 sittings</source>
        <translation>%1, sesje: %2</translation>
    </message>
    <message>
        <source> + %1 walking</source>
        <translation> + %1 chodzenia</translation>
    </message>
    <message>
        <source>, loop, %1 rounds</source>
        <translation>, w pętli, rundy: %1</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>ukończona</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>przerwana</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych dla „%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large to be read as settings (over %2 KB)</source>
        <translation>Plik „%1” jest zbyt duży, by odczytać go jako ustawienia (ponad %2 KB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>No MCI device open</source>
        <translation>Nie otwarto żadnego urządzenia MCI</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 runs without its single-instance guard: %2</source>
        <translation>%1 działa bez zabezpieczenia przed ponownym uruchomieniem: %2</translation>
    </message>
    <message>
        <source>%1 is already running but could not be asked to show itself: %2</source>
        <translation>%1 już działa, ale nie udało się go wyświetlić: %2</translation>
    </message>
</context>
<context>
    <name>quiet</name>
    <message>
        <source>Bells paused until %1</source>
        <translation>Dzwony wstrzymane do %1</translation>
    </message>
    <message>
        <source>Bells quiet: Do Not Disturb is on</source>
        <translation>Dzwony wyciszone: włączone Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Bells quiet: microphone in use</source>
        <translation>Dzwony wyciszone: mikrofon w użyciu</translation>
    </message>
    <message>
        <source>Bells quiet: a full-screen window is active</source>
        <translation>Dzwony wyciszone: aktywne okno pełnoekranowe</translation>
    </message>
    <message>
        <source>Bells quiet: the screen is locked</source>
        <translation>Dzwony wyciszone: ekran zablokowany</translation>
    </message>
    <message>
        <source>Bells quiet: you are away</source>
        <translation>Dzwony wyciszone: jesteś nieobecny</translation>
    </message>
</context>
</TS>
