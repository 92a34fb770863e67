<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n słowo</numerusform>
            <numerusform>%n słowa</numerusform>
            <numerusform>%n słów</numerusform>
        </translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Budowa</translation>
    </message>
    <message>
        <source>Horizontal: </source>
        <translation>Poziomo:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Pionowo:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Rozwiąż</translation>
    </message>
    <message>
        <source>Select categories</source>
        <translation>Wybierz kategorie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Select categories</source>
        <translation>Wybierz kategorie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Wszystkie</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Ż&amp;adne</translation>
    </message>
</context>
<context>
    <name>GridSpeech</name>
    <message>
        <source>Horizontal: %1</source>
        <translation>Poziomo: %1</translation>
    </message>
    <message>
        <source>Vertical: %1</source>
        <translation>Pionowo: %1</translation>
    </message>
    <message>
        <source>Entering the vertical word %1, %2 letters</source>
        <translation>Wpisywanie wyrazu pionowego %1, liczba liter: %2</translation>
    </message>
    <message>
        <source>Entering the horizontal word %1, %2 letters</source>
        <translation>Wpisywanie wyrazu poziomego %1, liczba liter: %2</translation>
    </message>
    <message>
        <source>%1, from %2, cursor on %3</source>
        <translation>%1, od %2, kursor na %3</translation>
    </message>
    <message>
        <source>Entry ended</source>
        <translation>Wpisywanie zakończone</translation>
    </message>
    <message>
        <source>Check: no wrong letters</source>
        <translation>Sprawdzenie: brak błędnych liter</translation>
    </message>
    <message>
        <source>Check: one wrong letter, %1</source>
        <translation>Sprawdzenie: jedna błędna litera, %1</translation>
    </message>
    <message>
        <source>Check: %1 wrong letters, %2</source>
        <translation>Sprawdzenie: liczba błędnych liter: %1, %2</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>unknown option: %1</source>
        <translation>nieznana opcja: %1</translation>
    </message>
    <message>
        <source>--language needs a pair</source>
        <translation>--language wymaga pary</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>Usage: verbamesh [--language PAIR]
       verbamesh --list | --help | --version
Starts the bilingual crossword game on the word lists of one language pair.

  --language PAIR  play the pair PAIR, one that --list names
  --list           name the language pairs there are
  --help           show this help
  --version        show the version

Without --language the game starts on the pair started last, at first %1.
The word lists of a pair are in $XDG_DATA_HOME/verbamesh/PAIR (by default
~/.local/share/verbamesh/PAIR); a folder there that holds a nouns.dic is a pair
of your own.
</source>
        <translation>Użycie: verbamesh [--language PARA]
        verbamesh --list | --help | --version
Uruchamia dwujęzyczną krzyżówkę z listami słów jednej pary języków.

  --language PARA  graj w parę PARA, jedną z tych, które podaje --list
  --list           wypisz dostępne pary języków
  --help           wyświetl tę pomoc
  --version        wyświetl wersję

Bez --language gra uruchamia się z ostatnio uruchomioną parą, za pierwszym
razem z %1. Listy słów pary znajdują się w $XDG_DATA_HOME/verbamesh/PARA
(domyślnie ~/.local/share/verbamesh/PARA); katalog tam, który zawiera plik
nouns.dic, to własna para.
</translation>
    </message>
    <message>
        <source>cannot read %1; no shipped file is copied</source>
        <translation>nie można odczytać %1; żaden dostarczony plik nie zostanie skopiowany</translation>
    </message>
    <message>
        <source>cannot copy %1 into %2; the game starts without it</source>
        <translation>nie można skopiować %1 do %2; gra uruchomi się bez niego</translation>
    </message>
    <message>
        <source>cannot record the copied files in %1</source>
        <translation>nie można zapisać listy skopiowanych plików w %1</translation>
    </message>
    <message>
        <source>Try &apos;verbamesh --help&apos;.</source>
        <translation>Spróbuj „verbamesh --help”.</translation>
    </message>
    <message>
        <source>the pair started last, &apos;%1&apos;, is gone; starting %2</source>
        <translation>ostatnio uruchomiona para „%1” już nie istnieje; uruchamianie %2</translation>
    </message>
    <message>
        <source>cannot make %1; the game starts on the shipped word lists of %2</source>
        <translation>nie można utworzyć %1; gra uruchomi się z dostarczonymi listami słów %2</translation>
    </message>
    <message>
        <source>cannot enter %1; the game starts on the shipped word lists of %2</source>
        <translation>nie można wejść do %1; gra uruchomi się z dostarczonymi listami słów %2</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <translation>nie można wejść do %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>HOME is not set, or not an absolute path</source>
        <translation>HOME nie jest ustawione lub nie jest ścieżką bezwzględną</translation>
    </message>
    <message>
        <source>there is no language pair &apos;%1&apos;; there are: %2</source>
        <translation>nie ma pary języków „%1”; dostępne są: %2</translation>
    </message>
    <message>
        <source>another start is filling %1; the game starts on the folder as it is</source>
        <translation>inne uruchomienie wypełnia %1; gra uruchomi się z katalogiem w obecnym stanie</translation>
    </message>
    <message>
        <source>the game starts on the word lists of version 1.0 in %1</source>
        <translation>gra uruchomi się z listami słów wersji 1.0 w %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1  %2 clues, %3 answers</source>
        <translation>%1  określenia: %2, odpowiedzi: %3</translation>
    </message>
    <message>
        <source>%1  your own word lists</source>
        <translation>%1  własne listy słów</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes; it is ignored</source>
        <translation>%1 ma więcej niż %2 bajtów; zostaje pominięty</translation>
    </message>
    <message>
        <source>cannot remember the pair in %1</source>
        <translation>nie można zapamiętać pary w %1</translation>
    </message>
    <message>
        <source>cannot move %1 into %2; the move goes on at the next start</source>
        <translation>nie można przenieść %1 do %2; przenoszenie będzie kontynuowane przy następnym uruchomieniu</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are in %1, as %2 exists already</source>
        <translation>listy słów wersji 1.0 są w %1, ponieważ %2 już istnieje</translation>
    </message>
    <message>
        <source>cannot move the word lists of version 1.0 into %1</source>
        <translation>nie można przenieść list słów wersji 1.0 do %1</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2; the move goes on at the next start</source>
        <translation>nie można zmienić nazwy %1 na %2; przenoszenie będzie kontynuowane przy następnym uruchomieniu</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are now in %1</source>
        <translation>listy słów wersji 1.0 są teraz w %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About Verbamesh</source>
        <translation>O programie Verbamesh</translation>
    </message>
    <message>
        <source>Verbamesh, a bilingual crossword game.
Written by the Verbamesh developers.</source>
        <translation>Verbamesh, dwujęzyczna gra w krzyżówki.
Autorzy: twórcy programu Verbamesh.</translation>
    </message>
    <message>
        <source>How to use Verbamesh</source>
        <translation>Jak korzystać z programu Verbamesh</translation>
    </message>
    <message>
        <source>Left click on a blue line to solve a horizontal word.
Right click on a blue line to solve a vertical word.
Double click on a word in the left box to solve it.
When you finish entering the word, press ENTER.

You can edit the *.dic files or create new ones.

For more info about customizing this program,
please refer to readme.doc.</source>
        <translation>Kliknij lewym przyciskiem myszy niebieską linię, aby rozwiązać wyraz poziomy.
Kliknij prawym przyciskiem myszy niebieską linię, aby rozwiązać wyraz pionowy.
Kliknij dwukrotnie wyraz na liście po lewej, aby go rozwiązać.
Po wpisaniu wyrazu naciśnij Enter.

Pliki *.dic można edytować, można też tworzyć nowe.

Więcej o dostosowywaniu programu
można przeczytać w pliku readme.doc.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 dictionary files are listed.</source>
        <translation>Wyświetlono tylko pierwsze %1 z %2 plików słowników.</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Błąd pliku</translation>
    </message>
    <message>
        <source>The word pool holds at most %1 pairs. The first %2 were kept and the rest were left out.</source>
        <translation>Pula słów mieści najwyżej %1 par. Zachowano pierwsze %2, a pozostałe pominięto.</translation>
    </message>
    <message>
        <source>Charset file error!</source>
        <translation>Błąd pliku zestawu znaków!</translation>
    </message>
    <message>
        <source>Duplicate words</source>
        <translation>Powtórzone słowa</translation>
    </message>
    <message>
        <source>Not enough words!</source>
        <translation>Za mało słów!</translation>
    </message>
    <message>
        <source>Congratulations, you solved the puzzle!</source>
        <translation>Gratulacje, krzyżówka rozwiązana!</translation>
    </message>
    <message>
        <source>Further duplicate pairs: %1. The next of them:</source>
        <translation>Kolejne powtórzone pary: %1. Następne z nich:</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>English</source>
        <translation>angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>niemiecki</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>hiszpański</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>włoski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Rozwiązania</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>The language of the clues, then the language of the answers.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>seed %1</source>
        <extracomment>The number from which the crossword is built again.</extracomment>
        <translation>ziarno %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Crossword</source>
        <translation>Krzyżówka</translation>
    </message>
    <message>
        <source>F6 moves here; the arrow keys move the cell cursor, Enter enters the horizontal word through it, Shift+Enter the vertical one</source>
        <translation>F6 przechodzi tutaj; klawisze strzałek przesuwają kursor pola, Enter wpisuje przechodzący przez nie wyraz poziomy, Shift+Enter pionowy</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rozmiar siatki</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Określenia</translation>
    </message>
</context>
</TS>
