// The word pools on which the generator is compared with its reference and measured.
#include "reference/GeneratorPools.h"

#include <cstdint>
#include <sstream>

#include "words/WordPool.h"

namespace {

// English clue, German answer; national letters as uppercase letters (A for a-umlaut, S for
// sharp s, ...), as the dictionaries write them.
const char* const GermanNouns =
    "house haus  tree baum  cat katze  mouse maus  fish fisch  horse pferd\n"
    "pig schwein  sheep schaf  hen huhn  duck ente  bear bAr  fox fuchs\n"
    "hare hase  lion lOwe  tiger tiger  frog frosch  bee biene  fly fliege\n"
    "spider spinne  eagle adler  dove taube  swan schwan  shark hai  crab krabbe\n"
    "worm wurm  monkey affe  camel kamel  zebra zebra  donkey esel  bull stier\n"
    "lamb lamm  head kopf  hand hand  arm arm  leg bein  ear ohr\n"
    "nose nase  tooth zahn  tongue zunge  neck hals  belly bauch  heart herz\n"
    "bone knochen  skin haut  finger finger  toe zeh  shoulder schulter  elbow ellbogen\n"
    "cheek wange  forehead stirn  liver leber  brain gehirn  nail nagel  chair stuhl\n"
    "bed bett  window fenster  wall wand  floor boden  kitchen kUche  garden garten\n"
    "clock uhr  mirror spiegel  plate teller  knife messer  spoon lOffel  glass glas\n"
    "pot topf  pan pfanne  stove herd  sofa sofa  curtain vorhang  blanket decke\n"
    "key schlUssel  stairs treppe  cellar keller  bath bad  towel handtuch  brush bUrste\n"
    "comb kamm  box kiste  bucket eimer  candle kerze  smoke rauch  ash asche\n"
    "butter butter  cheese kAse  apple apfel  pear birne  cherry kirsche  grape traube\n"
    "orange orange  potato kartoffel  onion zwiebel  carrot karotte  cabbage kohl  pea erbse\n"
    "rice reis  pepper pfeffer  sugar zucker  meat fleisch  ham schinken  soup suppe\n"
    "biscuit keks  flour mehl  water wasser  wine wein  coffee kaffee  tea tee\n"
    "nut nuss  mushroom pilz  cucumber gurke  corn mais  oats hafer  noodle nudel\n"
    "jam marmelade  yoghurt joghurt  breakfast frUhstUck  sun sonne  moon mond  sky himmel\n"
    "rain regen  snow schnee  storm sturm  ice eis  lake see  sea meer\n"
    "beach strand  island insel  hill hUgel  valley tal  meadow wiese  stone stein\n"
    "rock fels  earth erde  flower blume  grass gras  leaf blatt  branch ast\n"
    "seed samen  thunder donner  fog nebel  frost frost  summer sommer  autumn herbst\n"
    "morning morgen  evening abend  day tag  week woche  year jahr  hour stunde\n"
    "second sekunde  cave hOhle  coast kUste  swamp sumpf  brook bach  source quelle\n"
    "shore ufer  volcano vulkan  glacier gletscher  road weg  village dorf  bridge brUcke\n"
    "church kirche  castle burg  market markt  shop laden  station bahnhof  train zug\n"
    "bus bus  ship schiff  aeroplane flugzeug  wheel rad  harbour hafen  clinic klinik\n"
    "hotel hotel  theatre theater  library bUcherei  park park  square platz  fountain brunnen\n"
    "factory fabrik  office bUro  barn scheune  mill mUhle  gate tor  path pfad\n"
    "book buch  letter brief  pen stift  pencil bleistift  picture bild  card karte\n"
    "money geld  purse bOrse  bag tasche  hat hut  shoe schuh  coat mantel\n"
    "dress kleid  skirt rock  glove handschuh  belt gUrtel  ring ring  necklace halskette\n"
    "umbrella schirm  ticket fahrkarte  radio radio  camera kamera  cable kabel  battery batterie\n"
    "saw sAge  rope seil  ladder leiter  thread faden  scissors schere  ribbon band\n"
    "string schnur  toy spielzeug  doll puppe  man mann  child kind  boy junge\n"
    "father vater  mother mutter  sister schwester  son sohn  uncle onkel  aunt tante\n"
    "king kOnig  queen kOnigin  knight ritter  baker bAcker  teacher lehrer  cook koch\n"
    "thief dieb  sailor matrose  hunter jAger  guest gast  neighbour nachbar  hero held\n"
    "dwarf zwerg  witch hexe  angel engel  devil teufel  word wort  song lied\n"
    "luck glUck  love liebe  joy freude  peace frieden  life leben  time zeit\n"
    "world welt  answer antwort  idea idee  colour farbe  voice stimme  silence stille\n"
    "light licht  heat hitze  pain schmerz  strength kraft  duty pflicht  work arbeit\n"
    "sleep schlaf  journey reise  wedding hochzeit  birth geburt  youth jugend  price preis\n"
    "end ende  side seite  edge rand  line linie  point punkt  cross kreuz\n"
    "tale mArchen  dance tanz  music musik  language sprache  border grenze  flag fahne\n"
    "sword schwert  shield schild  bow bogen  crown krone  treasure schatz  gold gold\n"
    "iron eisen  copper kupfer  wood holz  clay ton  brick ziegel  silk seide\n"
    "leather leder  feather feder  nest nest  tail schwanz  claw kralle  pearl perle\n";

// Whitespace of any kind separates the tokens, so spacing and line breaks in the text carry no
// meaning: "house haus  tree baum" gives (house, haus) and (tree, baum). Neither a clue nor an
// answer can therefore hold a space, and a last clue without an answer is dropped, because the
// second read fails before the pair is added.
WordPairs PairsOfText(const std::string& text) {
  WordPairs pairs;
  std::istringstream in(text);
  for (std::string clue, answer; in >> clue >> answer;) pairs.emplace_back(clue, answer);
  return pairs;
}

#ifdef VERBAMESH_DATA_DIR
// Copies the entries out of the global pool, so the pairs stay valid when LoadPool later
// overwrites it.
WordPairs PairsOfPool() {
  WordPairs pairs;
  for (int i = 0; i < PoolCount; ++i) pairs.emplace_back(WordPool[i].Clue, WordPool[i].Answer);
  return pairs;
}
#endif

}  // namespace

// In a build with a data folder this call reads into the global WordPool, so whatever pool was
// loaded before is gone afterwards. Call it first and pass the pairs to LoadPool after that. The
// returned name tells which of the two sources was used.
NamedPool GermanNounsPool() {
#ifdef VERBAMESH_DATA_DIR
  // Emptied first, so that the count tested after the read cannot come from words an earlier pool
  // left behind.
  PoolCount = 0;
  // Both conditions matter: a file that is read but yields no words also falls through to the
  // nouns written out above.
  if (ReadDictionary(std::string(VERBAMESH_DATA_DIR) + "/en-de/nouns.dic") && PoolCount > 0)
    return {"nouns.dic", PairsOfPool()};
#endif
  return {"German nouns", PairsOfText(GermanNouns)};
}

// The pool is the same on each call, since the generator state is local and starts from a fixed
// value. Changing the letters, the starting state or the order of the draws changes every pool
// entry after that point, and with it the builds that run on it.
WordPairs ShortAnswerPool() {
  // A fixed linear congruential sequence, so the pool is the same on every machine.
  const std::string letters = "aeinrstlAO\xe4";
  WordPairs pairs;
  std::uint32_t state = 2024;
  // Unsigned 32-bit arithmetic wraps, which serves as the modulus 2^32. The result is taken from
  // the upper 16 bits because the low bits of such a sequence repeat after very few steps. From
  // state 2024 the first step gives 131874305, whose upper half is 2012, and 2012 % 4 is 0. The
  // range must not be zero.
  auto next = [&state](std::uint32_t range) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % range;
  };
  // The first round draws 0 for the length and then 3 for the letter, so clue0 has the one-letter
  // answer "n". Nothing removes repeated answers; only the numbered clues tell such entries apart.
  for (int i = 0; i < 291; ++i) {
    std::string answer;
    // One length draw of 1 to 4 bytes comes before the letter draws, so an empty answer can come
    // only from the odd list below.
    const std::uint32_t length = 1 + next(4);
    for (std::uint32_t k = 0; k < length; ++k) answer += letters[next(letters.size())];
    pairs.emplace_back("clue" + std::to_string(i), answer);
  }
  // An empty answer, answers too long for some or all sizes, a zero byte and a line feed (which
  // no dictionary line can hold) and a control byte below the blocked marker (which one can):
  // the generator must treat them all as the plain scan does.
  for (const std::string& odd :
       {std::string(), std::string(20, 'e'), std::string(10, 'a'), std::string(15, 'n'),
        std::string("e\0a", 3), std::string("\x05", 1), std::string("r\x05s", 3),
        std::string("\0", 1), std::string("s\x0a", 2)})
    pairs.emplace_back("odd" + std::to_string(pairs.size()), odd);
  // The 291 drawn answers and the 9 odd ones make 300. The odd clues take their number from the
  // size of the list at that moment, so they run from odd291 to odd299.
  return pairs;
}

// The tab counts as a byte of the answer like any other: "haus" has 4 bytes, but with its tab it
// takes 5 cells and has to fit as such.
WordPairs TabEndingPool() {
  WordPairs pairs = PairsOfText(GermanNouns);
  // Steps by two from 0, so the first, third, fifth answer and so on get the tab and those between
  // stay plain.
  for (std::size_t i = 0; i < pairs.size(); i += 2) pairs[i].second += '\t';
  return pairs;
}

// The pool must hold at least as many entries as the word target, or the build would stop at once
// with its message instead of restarting. For size 10 the target is 10: 9 nouns and 6 answers that
// never fit make 15 entries, yet at most 9 words can be placed. The size must be at least 4, so
// that the target is at least 1.
WordPairs NeverCompletingPool(int gridSize) {
  const WordPairs nouns = PairsOfText(GermanNouns);
  const int target = gridSize * gridSize / 10;
  WordPairs pairs(nouns.begin(), nouns.begin() + (target - 1));
  // A word must end before the last row or column, so 20 letters do not fit even on a grid of size
  // 20. The empty answer below has no letter to lay on a cell and is never placed either.
  for (int i = 0; i < 5; ++i) pairs.emplace_back("long" + std::to_string(i), std::string(20, 'e'));
  pairs.emplace_back("empty", "");
  return pairs;
}

// Entries past the new count keep their old contents, so only PoolCount tells where the pool ends.
void LoadPool(const WordPairs& pairs) {
  PoolCount = 0;
  for (const auto& [clue, answer] : pairs) {
    // Pairs beyond the capacity are dropped silently, which keeps the write below inside the
    // array.
    if (PoolCount >= PoolCapacity) break;
    WordPool[PoolCount++] = {clue, answer};
  }
}
