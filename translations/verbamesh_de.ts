<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Horizontal: </source>
        <translation>Waagrecht:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Senkrecht:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>Select categories</source>
        <translation>Kategorien wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Select categories</source>
        <translation>Kategorien wählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
</context>
<context>
    <name>GridSpeech</name>
    <message>
        <source>Horizontal: %1</source>
        <translation>Waagrecht: %1</translation>
    </message>
    <message>
        <source>Vertical: %1</source>
        <translation>Senkrecht: %1</translation>
    </message>
    <message>
        <source>Entering the vertical word %1, %2 letters</source>
        <translation>Eingabe des senkrechten Worts %1, %2 Buchstaben</translation>
    </message>
    <message>
        <source>Entering the horizontal word %1, %2 letters</source>
        <translation>Eingabe des waagrechten Worts %1, %2 Buchstaben</translation>
    </message>
    <message>
        <source>%1, from %2, cursor on %3</source>
        <translation>%1, ab %2, Cursor auf %3</translation>
    </message>
    <message>
        <source>Entry ended</source>
        <translation>Eingabe beendet</translation>
    </message>
    <message>
        <source>Check: no wrong letters</source>
        <translation>Prüfung: keine falschen Buchstaben</translation>
    </message>
    <message>
        <source>Check: one wrong letter, %1</source>
        <translation>Prüfung: ein falscher Buchstabe, %1</translation>
    </message>
    <message>
        <source>Check: %1 wrong letters, %2</source>
        <translation>Prüfung: %1 falsche Buchstaben, %2</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>unknown option: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message>
        <source>--language needs a pair</source>
        <translation>--language braucht ein Paar</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>unerwartetes Argument: %1</translation>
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
        <translation>Aufruf: verbamesh [--language PAAR]
        verbamesh --list | --help | --version
Startet das zweisprachige Kreuzworträtsel mit den Wortlisten eines Sprachpaars.

  --language PAAR  das Paar PAAR spielen, eines, das --list nennt
  --list           die vorhandenen Sprachpaare nennen
  --help           diese Hilfe anzeigen
  --version        die Version anzeigen

Ohne --language startet das Spiel mit dem zuletzt gestarteten Paar, beim ersten
Mal mit %1. Die Wortlisten eines Paars liegen in $XDG_DATA_HOME/verbamesh/PAAR
(standardmäßig ~/.local/share/verbamesh/PAAR); ein Ordner dort, der eine
nouns.dic enthält, ist ein eigenes Paar.
</translation>
    </message>
    <message>
        <source>cannot read %1; no shipped file is copied</source>
        <translation>%1 kann nicht gelesen werden; keine mitgelieferte Datei wird kopiert</translation>
    </message>
    <message>
        <source>cannot copy %1 into %2; the game starts without it</source>
        <translation>%1 kann nicht nach %2 kopiert werden; das Spiel startet ohne die Datei</translation>
    </message>
    <message>
        <source>cannot record the copied files in %1</source>
        <translation>die kopierten Dateien können nicht in %1 vermerkt werden</translation>
    </message>
    <message>
        <source>Try &apos;verbamesh --help&apos;.</source>
        <translation>Versuchen Sie »verbamesh --help«.</translation>
    </message>
    <message>
        <source>the pair started last, &apos;%1&apos;, is gone; starting %2</source>
        <translation>das zuletzt gestartete Paar »%1« gibt es nicht mehr; %2 wird gestartet</translation>
    </message>
    <message>
        <source>cannot make %1; the game starts on the shipped word lists of %2</source>
        <translation>%1 kann nicht angelegt werden; das Spiel startet mit den mitgelieferten Wortlisten von %2</translation>
    </message>
    <message>
        <source>cannot enter %1; the game starts on the shipped word lists of %2</source>
        <translation>in %1 kann nicht gewechselt werden; das Spiel startet mit den mitgelieferten Wortlisten von %2</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <translation>in %1 kann nicht gewechselt werden</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>HOME is not set, or not an absolute path</source>
        <translation>HOME ist nicht gesetzt oder kein absoluter Pfad</translation>
    </message>
    <message>
        <source>there is no language pair &apos;%1&apos;; there are: %2</source>
        <translation>es gibt kein Sprachpaar »%1«; vorhanden sind: %2</translation>
    </message>
    <message>
        <source>another start is filling %1; the game starts on the folder as it is</source>
        <translation>ein anderer Start füllt gerade %1; das Spiel startet mit dem Ordner, wie er ist</translation>
    </message>
    <message>
        <source>the game starts on the word lists of version 1.0 in %1</source>
        <translation>das Spiel startet mit den Wortlisten der Version 1.0 in %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1  %2 clues, %3 answers</source>
        <translation>%1  Hinweise: %2, Lösungen: %3</translation>
    </message>
    <message>
        <source>%1  your own word lists</source>
        <translation>%1  eigene Wortlisten</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes; it is ignored</source>
        <translation>%1 ist länger als %2 Bytes; die Datei wird ignoriert</translation>
    </message>
    <message>
        <source>cannot remember the pair in %1</source>
        <translation>das Paar kann nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>cannot move %1 into %2; the move goes on at the next start</source>
        <translation>%1 kann nicht nach %2 verschoben werden; das Verschieben geht beim nächsten Start weiter</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are in %1, as %2 exists already</source>
        <translation>die Wortlisten der Version 1.0 liegen in %1, da %2 bereits existiert</translation>
    </message>
    <message>
        <source>cannot move the word lists of version 1.0 into %1</source>
        <translation>die Wortlisten der Version 1.0 können nicht nach %1 verschoben werden</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2; the move goes on at the next start</source>
        <translation>%1 kann nicht in %2 umbenannt werden; das Verschieben geht beim nächsten Start weiter</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are now in %1</source>
        <translation>die Wortlisten der Version 1.0 liegen jetzt in %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About Verbamesh</source>
        <translation>Über Verbamesh</translation>
    </message>
    <message>
        <source>Verbamesh, a bilingual crossword game.
Written by the Verbamesh developers.</source>
        <translation>Verbamesh, ein zweisprachiges Kreuzworträtsel.
Geschrieben von den Entwicklern von Verbamesh.</translation>
    </message>
    <message>
        <source>How to use Verbamesh</source>
        <translation>Bedienung von Verbamesh</translation>
    </message>
    <message>
        <source>Left click on a blue line to solve a horizontal word.
Right click on a blue line to solve a vertical word.
Double click on a word in the left box to solve it.
When you finish entering the word, press ENTER.

You can edit the *.dic files or create new ones.

For more info about customizing this program,
please refer to readme.doc.</source>
        <translation>Klicken Sie mit der linken Maustaste auf eine blaue Linie, um ein waagerechtes Wort zu lösen.
Klicken Sie mit der rechten Maustaste auf eine blaue Linie, um ein senkrechtes Wort zu lösen.
Doppelklicken Sie auf ein Wort in der linken Liste, um es zu lösen.
Wenn Sie das Wort fertig eingegeben haben, drücken Sie die Eingabetaste.

Sie können die *.dic-Dateien bearbeiten oder neue anlegen.

Mehr dazu, wie Sie dieses Programm anpassen,
steht in readme.doc.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 dictionary files are listed.</source>
        <translation>Nur die ersten %1 der %2 Wörterbuchdateien werden aufgeführt.</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>The word pool holds at most %1 pairs. The first %2 were kept and the rest were left out.</source>
        <translation>Der Wortvorrat fasst höchstens %1 Paare. Die ersten %2 wurden übernommen, die übrigen ausgelassen.</translation>
    </message>
    <message>
        <source>Charset file error!</source>
        <translation>Fehler in der Zeichensatzdatei!</translation>
    </message>
    <message>
        <source>Duplicate words</source>
        <translation>Doppelte Wörter</translation>
    </message>
    <message>
        <source>Not enough words!</source>
        <translation>Nicht genug Wörter!</translation>
    </message>
    <message>
        <source>Congratulations, you solved the puzzle!</source>
        <translation>Herzlichen Glückwunsch, Sie haben das Rätsel gelöst!</translation>
    </message>
    <message>
        <source>Further duplicate pairs: %1. The next of them:</source>
        <translation>Weitere doppelte Paare: %1. Die nächsten davon:</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagrecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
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
        <translation>Startwert %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Crossword</source>
        <translation>Kreuzworträtsel</translation>
    </message>
    <message>
        <source>F6 moves here; the arrow keys move the cell cursor, Enter enters the horizontal word through it, Shift+Enter the vertical one</source>
        <translation>F6 wechselt hierher; die Pfeiltasten bewegen den Zellcursor, die Eingabetaste gibt das waagrechte Wort durch ihn ein, Umschalt+Eingabetaste das senkrechte</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Hinweise</translation>
    </message>
</context>
</TS>
