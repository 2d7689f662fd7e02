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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version = %1</source>
        <translation>Wersja = %1</translation>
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
    <name>PauseMenuItems</name>
    <message>
        <source>For 1 hour</source>
        <translation>Na 1 godzinę</translation>
    </message>
    <message>
        <source>For 3 hours</source>
        <translation>Na 3 godziny</translation>
    </message>
    <message>
        <source>Until tomorrow</source>
        <translation>Do jutra</translation>
    </message>
    <message>
        <source>Pause bells</source>
        <translation>Wstrzymaj dzwony</translation>
    </message>
    <message>
        <source>Resume bells</source>
        <translation>Wznów dzwony</translation>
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
    <name>TrayMenu</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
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
</context>
</TS>
