<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n palabra</numerusform>
            <numerusform>%n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Creando</translation>
    </message>
    <message>
        <source>Horizontal: </source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Select categories</source>
        <translation>Elegir categorías</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Select categories</source>
        <translation>Elegir categorías</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todas</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
</context>
<context>
    <name>GridSpeech</name>
    <message>
        <source>Horizontal: %1</source>
        <translation>Horizontal: %1</translation>
    </message>
    <message>
        <source>Vertical: %1</source>
        <translation>Vertical: %1</translation>
    </message>
    <message>
        <source>Entering the vertical word %1, %2 letters</source>
        <translation>Escribiendo la palabra vertical %1, %2 letras</translation>
    </message>
    <message>
        <source>Entering the horizontal word %1, %2 letters</source>
        <translation>Escribiendo la palabra horizontal %1, %2 letras</translation>
    </message>
    <message>
        <source>%1, from %2, cursor on %3</source>
        <translation>%1, desde %2, cursor en %3</translation>
    </message>
    <message>
        <source>Entry ended</source>
        <translation>Escritura terminada</translation>
    </message>
    <message>
        <source>Check: no wrong letters</source>
        <translation>Comprobación: ninguna letra incorrecta</translation>
    </message>
    <message>
        <source>Check: one wrong letter, %1</source>
        <translation>Comprobación: una letra incorrecta, %1</translation>
    </message>
    <message>
        <source>Check: %1 wrong letters, %2</source>
        <translation>Comprobación: %1 letras incorrectas, %2</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>unknown option: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>--language needs a pair</source>
        <translation>--language necesita un par</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argumento inesperado: %1</translation>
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
        <translation>Uso: verbamesh [--language PAR]
     verbamesh --list | --help | --version
Inicia el crucigrama bilingüe con las listas de palabras de un par de idiomas.

  --language PAR  jugar con el par PAR, uno de los que nombra --list
  --list          nombrar los pares de idiomas disponibles
  --help          mostrar esta ayuda
  --version       mostrar la versión

Sin --language, el juego empieza con el último par iniciado, la primera vez con
%1. Las listas de palabras de un par están en $XDG_DATA_HOME/verbamesh/PAR (de
forma predeterminada ~/.local/share/verbamesh/PAR); una carpeta de ahí que
contenga un nouns.dic es un par propio.
</translation>
    </message>
    <message>
        <source>cannot read %1; no shipped file is copied</source>
        <translation>no se puede leer %1; no se copia ningún archivo incluido</translation>
    </message>
    <message>
        <source>cannot copy %1 into %2; the game starts without it</source>
        <translation>no se puede copiar %1 en %2; el juego se inicia sin él</translation>
    </message>
    <message>
        <source>cannot record the copied files in %1</source>
        <translation>no se pueden anotar los archivos copiados en %1</translation>
    </message>
    <message>
        <source>Try &apos;verbamesh --help&apos;.</source>
        <translation>Pruebe «verbamesh --help».</translation>
    </message>
    <message>
        <source>the pair started last, &apos;%1&apos;, is gone; starting %2</source>
        <translation>el último par iniciado, «%1», ya no existe; se inicia %2</translation>
    </message>
    <message>
        <source>cannot make %1; the game starts on the shipped word lists of %2</source>
        <translation>no se puede crear %1; el juego se inicia con las listas de palabras incluidas de %2</translation>
    </message>
    <message>
        <source>cannot enter %1; the game starts on the shipped word lists of %2</source>
        <translation>no se puede entrar en %1; el juego se inicia con las listas de palabras incluidas de %2</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <translation>no se puede entrar en %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>no se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>HOME is not set, or not an absolute path</source>
        <translation>HOME no está definido o no es una ruta absoluta</translation>
    </message>
    <message>
        <source>there is no language pair &apos;%1&apos;; there are: %2</source>
        <translation>no hay ningún par de idiomas «%1»; hay: %2</translation>
    </message>
    <message>
        <source>another start is filling %1; the game starts on the folder as it is</source>
        <translation>otro inicio está llenando %1; el juego se inicia con la carpeta tal como está</translation>
    </message>
    <message>
        <source>the game starts on the word lists of version 1.0 in %1</source>
        <translation>el juego se inicia con las listas de palabras de la versión 1.0 en %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1  %2 clues, %3 answers</source>
        <translation>%1  pistas: %2, respuestas: %3</translation>
    </message>
    <message>
        <source>%1  your own word lists</source>
        <translation>%1  sus propias listas de palabras</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes; it is ignored</source>
        <translation>%1 ocupa más de %2 bytes; se ignora</translation>
    </message>
    <message>
        <source>cannot remember the pair in %1</source>
        <translation>no se puede recordar el par en %1</translation>
    </message>
    <message>
        <source>cannot move %1 into %2; the move goes on at the next start</source>
        <translation>no se puede mover %1 a %2; el traslado continuará en el próximo inicio</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are in %1, as %2 exists already</source>
        <translation>las listas de palabras de la versión 1.0 están en %1, ya que %2 ya existe</translation>
    </message>
    <message>
        <source>cannot move the word lists of version 1.0 into %1</source>
        <translation>no se pueden mover las listas de palabras de la versión 1.0 a %1</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2; the move goes on at the next start</source>
        <translation>no se puede cambiar el nombre de %1 a %2; el traslado continuará en el próximo inicio</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are now in %1</source>
        <translation>las listas de palabras de la versión 1.0 están ahora en %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About Verbamesh</source>
        <translation>Acerca de Verbamesh</translation>
    </message>
    <message>
        <source>Verbamesh, a bilingual crossword game.
Written by the Verbamesh developers.</source>
        <translation>Verbamesh, un juego de crucigramas bilingüe.
Escrito por los desarrolladores de Verbamesh.</translation>
    </message>
    <message>
        <source>How to use Verbamesh</source>
        <translation>Cómo usar Verbamesh</translation>
    </message>
    <message>
        <source>Left click on a blue line to solve a horizontal word.
Right click on a blue line to solve a vertical word.
Double click on a word in the left box to solve it.
When you finish entering the word, press ENTER.

You can edit the *.dic files or create new ones.

For more info about customizing this program,
please refer to readme.doc.</source>
        <translation>Haga clic con el botón izquierdo en una línea azul para resolver una palabra horizontal.
Haga clic con el botón derecho en una línea azul para resolver una palabra vertical.
Haga doble clic en una palabra de la lista de la izquierda para resolverla.
Cuando termine de escribir la palabra, pulse Intro.

Puede editar los archivos *.dic o crear otros nuevos.

Para saber más sobre cómo personalizar este programa,
consulte readme.doc.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 dictionary files are listed.</source>
        <translation>Solo se muestran los %1 primeros de los %2 archivos de diccionario.</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>The word pool holds at most %1 pairs. The first %2 were kept and the rest were left out.</source>
        <translation>La reserva de palabras admite como máximo %1 pares. Se han conservado los %2 primeros y se han omitido los demás.</translation>
    </message>
    <message>
        <source>Charset file error!</source>
        <translation>¡Error en el archivo del juego de caracteres!</translation>
    </message>
    <message>
        <source>Duplicate words</source>
        <translation>Palabras duplicadas</translation>
    </message>
    <message>
        <source>Not enough words!</source>
        <translation>¡No hay suficientes palabras!</translation>
    </message>
    <message>
        <source>Congratulations, you solved the puzzle!</source>
        <translation>¡Enhorabuena, ha resuelto el crucigrama!</translation>
    </message>
    <message>
        <source>Further duplicate pairs: %1. The next of them:</source>
        <translation>Más pares duplicados: %1. Los siguientes:</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polaco</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontales</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticales</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Soluciones</translation>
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
        <translation>semilla %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Crossword</source>
        <translation>Crucigrama</translation>
    </message>
    <message>
        <source>F6 moves here; the arrow keys move the cell cursor, Enter enters the horizontal word through it, Shift+Enter the vertical one</source>
        <translation>F6 viene aquí; las teclas de flecha mueven el cursor de casilla, Intro escribe la palabra horizontal que pasa por ella, Mayús+Intro la vertical</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Pistas</translation>
    </message>
</context>
</TS>
