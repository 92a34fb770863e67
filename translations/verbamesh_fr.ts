<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n mot</numerusform>
            <numerusform>%n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Calcul…</translation>
    </message>
    <message>
        <source>Horizontal: </source>
        <translation>Horizontal&#xa0;:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical&#xa0;:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Select categories</source>
        <translation>Catégories…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Select categories</source>
        <translation>Choisir les catégories</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
</context>
<context>
    <name>GridSpeech</name>
    <message>
        <source>Horizontal: %1</source>
        <translation>Horizontal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Vertical: %1</source>
        <translation>Vertical&#xa0;: %1</translation>
    </message>
    <message>
        <source>Entering the vertical word %1, %2 letters</source>
        <translation>Saisie du mot vertical %1, %2 lettres</translation>
    </message>
    <message>
        <source>Entering the horizontal word %1, %2 letters</source>
        <translation>Saisie du mot horizontal %1, %2 lettres</translation>
    </message>
    <message>
        <source>%1, from %2, cursor on %3</source>
        <translation>%1, à partir de %2, curseur sur %3</translation>
    </message>
    <message>
        <source>Entry ended</source>
        <translation>Saisie terminée</translation>
    </message>
    <message>
        <source>Check: no wrong letters</source>
        <translation>Vérification&#xa0;: aucune lettre fausse</translation>
    </message>
    <message>
        <source>Check: one wrong letter, %1</source>
        <translation>Vérification&#xa0;: une lettre fausse, %1</translation>
    </message>
    <message>
        <source>Check: %1 wrong letters, %2</source>
        <translation>Vérification&#xa0;: %1 lettres fausses, %2</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>unknown option: %1</source>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>--language needs a pair</source>
        <translation>--language demande une paire</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argument inattendu&#xa0;: %1</translation>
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
        <translation>Utilisation : verbamesh [--language PAIRE]
              verbamesh --list | --help | --version
Lance le jeu de mots croisés bilingue sur les listes de mots d&apos;une paire de
langues.

  --language PAIRE  jouer la paire PAIRE, l&apos;une de celles que --list nomme
  --list            nommer les paires de langues disponibles
  --help            afficher cette aide
  --version         afficher la version

Sans --language, le jeu démarre sur la dernière paire lancée, la première fois
sur %1. Les listes de mots d&apos;une paire se trouvent dans
$XDG_DATA_HOME/verbamesh/PAIRE (par défaut ~/.local/share/verbamesh/PAIRE) ; un
dossier qui y contient un nouns.dic est une paire personnelle.
</translation>
    </message>
    <message>
        <source>cannot read %1; no shipped file is copied</source>
        <translation>impossible de lire %1&#xa0;; aucun fichier fourni n&apos;est copié</translation>
    </message>
    <message>
        <source>cannot copy %1 into %2; the game starts without it</source>
        <translation>impossible de copier %1 dans %2&#xa0;; le jeu démarre sans lui</translation>
    </message>
    <message>
        <source>cannot record the copied files in %1</source>
        <translation>impossible d&apos;inscrire les fichiers copiés dans %1</translation>
    </message>
    <message>
        <source>Try &apos;verbamesh --help&apos;.</source>
        <translation>Essayez «&#xa0;verbamesh --help&#xa0;».</translation>
    </message>
    <message>
        <source>the pair started last, &apos;%1&apos;, is gone; starting %2</source>
        <translation>la dernière paire lancée, «&#xa0;%1&#xa0;», n&apos;existe plus&#xa0;; lancement de %2</translation>
    </message>
    <message>
        <source>cannot make %1; the game starts on the shipped word lists of %2</source>
        <translation>impossible de créer %1&#xa0;; le jeu démarre sur les listes de mots fournies de %2</translation>
    </message>
    <message>
        <source>cannot enter %1; the game starts on the shipped word lists of %2</source>
        <translation>impossible d&apos;entrer dans %1&#xa0;; le jeu démarre sur les listes de mots fournies de %2</translation>
    </message>
    <message>
        <source>cannot enter %1</source>
        <translation>impossible d&apos;entrer dans %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>HOME is not set, or not an absolute path</source>
        <translation>HOME n&apos;est pas défini ou n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>there is no language pair &apos;%1&apos;; there are: %2</source>
        <translation>il n&apos;y a pas de paire de langues «&#xa0;%1&#xa0;»&#xa0;; il y a&#xa0;: %2</translation>
    </message>
    <message>
        <source>another start is filling %1; the game starts on the folder as it is</source>
        <translation>un autre lancement remplit %1&#xa0;; le jeu démarre sur le dossier tel quel</translation>
    </message>
    <message>
        <source>the game starts on the word lists of version 1.0 in %1</source>
        <translation>le jeu démarre sur les listes de mots de la version 1.0 dans %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1  %2 clues, %3 answers</source>
        <translation>%1  définitions&#xa0;: %2, réponses&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1  your own word lists</source>
        <translation>%1  vos propres listes de mots</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes; it is ignored</source>
        <translation>%1 dépasse %2 octets&#xa0;; il est ignoré</translation>
    </message>
    <message>
        <source>cannot remember the pair in %1</source>
        <translation>impossible de retenir la paire dans %1</translation>
    </message>
    <message>
        <source>cannot move %1 into %2; the move goes on at the next start</source>
        <translation>impossible de déplacer %1 dans %2&#xa0;; le déplacement reprendra au prochain lancement</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are in %1, as %2 exists already</source>
        <translation>les listes de mots de la version 1.0 sont dans %1, car %2 existe déjà</translation>
    </message>
    <message>
        <source>cannot move the word lists of version 1.0 into %1</source>
        <translation>impossible de déplacer les listes de mots de la version 1.0 dans %1</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2; the move goes on at the next start</source>
        <translation>impossible de renommer %1 en %2&#xa0;; le déplacement reprendra au prochain lancement</translation>
    </message>
    <message>
        <source>the word lists of version 1.0 are now in %1</source>
        <translation>les listes de mots de la version 1.0 sont maintenant dans %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About Verbamesh</source>
        <translation>À propos de Verbamesh</translation>
    </message>
    <message>
        <source>Verbamesh, a bilingual crossword game.
Written by the Verbamesh developers.</source>
        <translation>Verbamesh, un jeu de mots croisés bilingue.
Écrit par les développeurs de Verbamesh.</translation>
    </message>
    <message>
        <source>How to use Verbamesh</source>
        <translation>Utiliser Verbamesh</translation>
    </message>
    <message>
        <source>Left click on a blue line to solve a horizontal word.
Right click on a blue line to solve a vertical word.
Double click on a word in the left box to solve it.
When you finish entering the word, press ENTER.

You can edit the *.dic files or create new ones.

For more info about customizing this program,
please refer to readme.doc.</source>
        <translation>Cliquez avec le bouton gauche sur une ligne bleue pour résoudre un mot horizontal.
Cliquez avec le bouton droit sur une ligne bleue pour résoudre un mot vertical.
Double-cliquez sur un mot de la liste de gauche pour le résoudre.
Quand vous avez fini de saisir le mot, appuyez sur Entrée.

Vous pouvez modifier les fichiers *.dic ou en créer de nouveaux.

Pour en savoir plus sur la personnalisation de ce programme,
consultez readme.doc.</translation>
    </message>
    <message>
        <source>Only the first %1 of the %2 dictionary files are listed.</source>
        <translation>Seuls les %1 premiers des %2 fichiers de dictionnaire sont affichés.</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>The word pool holds at most %1 pairs. The first %2 were kept and the rest were left out.</source>
        <translation>La réserve de mots contient au plus %1 paires. Les %2 premières ont été gardées et les autres ignorées.</translation>
    </message>
    <message>
        <source>Charset file error!</source>
        <translation>Erreur dans le fichier du jeu de caractères !</translation>
    </message>
    <message>
        <source>Duplicate words</source>
        <translation>Mots en double</translation>
    </message>
    <message>
        <source>Not enough words!</source>
        <translation>Pas assez de mots !</translation>
    </message>
    <message>
        <source>Congratulations, you solved the puzzle!</source>
        <translation>Félicitations, vous avez résolu la grille !</translation>
    </message>
    <message>
        <source>Further duplicate pairs: %1. The next of them:</source>
        <translation>Autres paires en double&#xa0;: %1. Les suivantes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italien</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polonais</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Solutions</translation>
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
        <translation>graine %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Crossword</source>
        <translation>Mots croisés</translation>
    </message>
    <message>
        <source>F6 moves here; the arrow keys move the cell cursor, Enter enters the horizontal word through it, Shift+Enter the vertical one</source>
        <translation>F6 vient ici ; les touches fléchées déplacent le curseur de case, Entrée saisit le mot horizontal qui y passe, Maj+Entrée le vertical</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Définitions</translation>
    </message>
</context>
</TS>
