<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n parola</numerusform>
            <numerusform>%n parole</numerusform>
        </translation>
    </message>
    <message>
        <source>Building</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Horizontal: </source>
        <translation>Orizzontale:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Verticale:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Risolvi</translation>
    </message>
    <message>
        <source>Select categories</source>
        <translation>Scegli categorie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Select categories</source>
        <translation>Scegli le categorie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tutte</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuna</translation>
    </message>
</context>
<context>
    <name>GridSpeech</name>
    <message>
        <source>Horizontal: %1</source>
        <translation>Orizzontale: %1</translation>
    </message>
    <message>
        <source>Vertical: %1</source>
        <translation>Verticale: %1</translation>
    </message>
    <message>
        <source>Entering the vertical word %1, %2 letters</source>
        <translation>Inserimento della parola verticale %1, %2 lettere</translation>
    </message>
    <message>
        <source>Entering the horizontal word %1, %2 letters</source>
        <translation>Inserimento della parola orizzontale %1, %2 lettere</translation>
    </message>
    <message>
        <source>%1, from %2, cursor on %3</source>
        <translation>%1, da %2, cursore su %3</translation>
    </message>
    <message>
        <source>Entry ended</source>
        <translation>Inserimento terminato</translation>
    </message>
    <message>
        <source>Check: no wrong letters</source>
        <translation>Controllo: nessuna lettera sbagliata</translation>
    </message>
    <message>
        <source>Check: one wrong letter, %1</source>
        <translation>Controllo: una lettera sbagliata, %1</translation>
    </message>
    <message>
        <source>Check: %1 wrong letters, %2</source>
        <translation>Controllo: %1 lettere sbagliate, %2</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>unknown option: %1</source>
        <translation>opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>--language needs a pair</source>
        <translation>--language richiede una coppia</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argomento inatteso: %1</translation>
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
        <translation>Uso: verbamesh [--language COPPIA]
     verbamesh --list | --help | --version
Avvia il cruciverba bilingue sugli elenchi di parole di una coppia di lingue.

  --language COPPIA  gioca la coppia COPPIA, una di quelle che --list elenca
  --list             elenca le coppie di lingue disponibili
  --help             mostra questo aiuto
  --version          mostra la versione

Senza --language il gioco parte dalla coppia avviata per ultima, la prima volta
da %1. Gli elenchi di parole di una coppia si trovano in
$XDG_DATA_HOME/verbamesh/COPPIA (per impostazione predefinita
~/.local/share/verbamesh/COPPIA); una cartella lì che contiene un nouns.dic è
una coppia personale.
</translation>
    </message>
    <message>
        <source>cannot read %1; no shipped file is copied</source>
        <translation>impossibile leggere %1; nessun file fornito viene copiato</translation>
    </message>
    <message>
        <source>cannot copy %1 into %2; the game starts without it</source>
        <translation>impossibile copiare %1 in %2; il gioco si avvia senza</translation>
    </message>
    <message>
        <source>cannot record the copied files in %1</source>
        <translation>impossibile annotare i file copiati in %1</translation>
    </message>
    <message>
        <source>Try &apos;verbamesh --help&apos;.</source>
        <translation>Prova «verbamesh --help».</translation>
    </message>
    <message>
        <source>the pair started last, &apos;%1&apos;, is gone; starting %2</source>
        <translation>la coppia avviata per ultima, «%1», non c&apos;è più; si avvia %2</translation>
    </message>
    <message>
        <source>cannot make %1; the game starts on the shipped word lists of %2</source>
        <translation>impossibile creare %1; il gioco si avvia sugli elenchi di parole forniti di %2</translation>
    </message>
    <message>
        <source>cannot enter %1; the game starts on the shipped word lists of %2</source>
        <translation>impossibile entrare in %1; il gioco si avvia sugli elenchi di parole forniti di %2</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <translation>impossibile entrare in %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>HOME is not set, or not an absolute path</source>
        <translation>HOME non è impostato o non è un percorso assoluto</translation>
    </message>
    <message>
        <source>there is no language pair &apos;%1&apos;; there are: %2</source>
        <translation>non esiste la coppia di lingue «%1»; ci sono: %2</translation>
    </message>
    <message>
        <source>another start is filling %1; the game starts on the folder as it is</source>
        <translation>un altro avvio sta riempiendo %1; il gioco si avvia sulla cartella così com&apos;è</translation>
    </message>
    <message>
        <source>the game starts on the word lists of version 1.0 in %1</source>
        <translation>il gioco si avvia sugli elenchi di parole della versione 1.0 in %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>%1  %2 clues, %3 answers</source>
        <translation>%1  definizioni: %2, risposte: %3</translation>
    </message>
    <message>
        <source>%1  your own word lists</source>
        <translation>%1  i tuoi elenchi di parole</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes; it is ignored</source>
        <translation>%1 supera i %2 byte; viene ignorato</translation>
    </message>
    <message>
        <source>cannot remember the pair in %1</source>
        <translation>impossibile ricordare la coppia in %1</translation>
    </message>
    <message>
        <source>cannot move %1 into %2; the move goes on at the next start</source>
        <translation>impossibile spostare %1 in %2; lo spostamento riprenderà al prossimo avvio</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are in %1, as %2 exists already</source>
        <translation>gli elenchi di parole della versione 1.0 sono in %1, perché %2 esiste già</translation>
    </message>
    <message>
        <source>cannot move the word lists of version 1.0 into %1</source>
        <translation>impossibile spostare gli elenchi di parole della versione 1.0 in %1</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2; the move goes on at the next start</source>
        <translation>impossibile rinominare %1 in %2; lo spostamento riprenderà al prossimo avvio</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are now in %1</source>
        <translation>gli elenchi di parole della versione 1.0 ora sono in %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About Verbamesh</source>
        <translation>Informazioni su Verbamesh</translation>
    </message>
    <message>
        <source>Verbamesh, a bilingual crossword game.
Written by the Verbamesh developers.</source>
        <translation>Verbamesh, un gioco di cruciverba bilingue.
Scritto dagli sviluppatori di Verbamesh.</translation>
    </message>
    <message>
        <source>How to use Verbamesh</source>
        <translation>Come usare Verbamesh</translation>
    </message>
    <message>
        <source>Left click on a blue line to solve a horizontal word.
Right click on a blue line to solve a vertical word.
Double click on a word in the left box to solve it.
When you finish entering the word, press ENTER.

You can edit the *.dic files or create new ones.

For more info about customizing this program,
please refer to readme.doc.</source>
        <translation>Fai clic con il tasto sinistro su una linea blu per risolvere una parola orizzontale.
Fai clic con il tasto destro su una linea blu per risolvere una parola verticale.
Fai doppio clic su una parola nell&apos;elenco a sinistra per risolverla.
Quando hai finito di inserire la parola, premi Invio.

Puoi modificare i file *.dic o crearne di nuovi.

Per saperne di più sulla personalizzazione di questo programma,
consulta readme.doc.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 dictionary files are listed.</source>
        <translation>Sono elencati solo i primi %1 dei %2 file di dizionario.</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <source>The word pool holds at most %1 pairs. The first %2 were kept and the rest were left out.</source>
        <translation>La riserva di parole contiene al massimo %1 coppie. Sono state tenute le prime %2 e le altre sono state tralasciate.</translation>
    </message>
    <message>
        <source>Charset file error!</source>
        <translation>Errore nel file del set di caratteri!</translation>
    </message>
    <message>
        <source>Duplicate words</source>
        <translation>Parole doppie</translation>
    </message>
    <message>
        <source>Not enough words!</source>
        <translation>Parole insufficienti!</translation>
    </message>
    <message>
        <source>Congratulations, you solved the puzzle!</source>
        <translation>Congratulazioni, hai risolto il cruciverba!</translation>
    </message>
    <message>
        <source>Further duplicate pairs: %1. The next of them:</source>
        <translation>Altre coppie doppie: %1. Le successive:</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>English</source>
        <translation>inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polacco</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Orizzontali</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticali</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluzioni</translation>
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
        <translation>seme %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Crossword</source>
        <translation>Cruciverba</translation>
    </message>
    <message>
        <source>F6 moves here; the arrow keys move the cell cursor, Enter enters the horizontal word through it, Shift+Enter the vertical one</source>
        <translation>F6 porta qui; i tasti freccia spostano il cursore della casella, Invio inserisce la parola orizzontale che vi passa, Maiusc+Invio quella verticale</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Dimensione della griglia</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Definizioni</translation>
    </message>
</context>
</TS>
