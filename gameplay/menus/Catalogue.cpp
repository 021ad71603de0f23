#include "menus/Catalogue.h"

#include <array>
#include <cstdlib>

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "progress/SaveKeys.h"

namespace game {
namespace {

struct Entry {
  std::string_view en, de, es, fr;
};

// The catalogue: English, German, Spanish, French.
constexpr Entry kEntries[] = {
    // main menu and quit
    {"PLAY", "SPIELEN", "JUGAR", "JOUER"},
    {"HOW TO RIDE", "SO FÄHRST DU", "CÓMO CONDUCIR", "COMMENT ROULER"},
    {"SETTINGS", "EINSTELLUNGEN", "AJUSTES", "RÉGLAGES"},
    {"Trials through the container yard", "Trial durch den Containerhof",
     "Trial por el patio de contenedores", "Trial à travers le parc à conteneurs"},
    {"LEAVE THE YARD?", "HOF VERLASSEN?", "¿SALIR DEL PATIO?", "QUITTER LE PARC ?"},
    {"Your progress is saved.", "Dein Fortschritt ist gespeichert.", "Tu progreso está guardado.",
     "Ta progression est enregistrée."},
    {"STAY", "BLEIBEN", "QUEDARSE", "RESTER"},
    {"QUIT", "BEENDEN", "SALIR", "QUITTER"},
    // how to ride
    {"Lean back: front wheel up", "Zurücklehnen: Vorderrad hoch", "Atrás: rueda delantera arriba",
     "En arrière : roue avant levée"},
    {"Lean forward: nose down", "Vorlehnen: Nase runter", "Adelante: morro abajo",
     "En avant : nez vers le bas"},
    {"Brake: slow down before drops", "Bremse: vor Stufen langsam", "Freno: frena antes de caer",
     "Frein : ralentis avant les chutes"},
    {"Throttle: hold to ride on", "Gas: halten, um zu fahren", "Gas: mantén para avanzar",
     "Gaz : maintiens pour avancer"},
    {"Hold several buttons at once. Land on both wheels!",
     "Halte mehrere Tasten zugleich. Lande auf beiden Rädern!",
     "Pulsa varios botones a la vez. ¡Aterriza con las dos ruedas!",
     "Tiens plusieurs boutons. Atterris sur les deux roues !"},
    {"Stars pay money: more in later levels", "Sterne bringen Geld, später mehr",
     "Las estrellas dan dinero: más después", "Les étoiles rapportent, plus ensuite"},
    {"Cross the finish line to win", "Fahre über die Ziellinie", "Cruza la meta para ganar",
     "Franchis l'arrivée pour gagner"},
    {"The rider must never touch the ground", "Der Fahrer darf nie den Boden berühren",
     "El piloto nunca debe tocar el suelo", "Le pilote ne doit jamais toucher le sol"},
    {"From level 11 checkpoints save runs", "Ab Level 11 retten Checkpoints",
     "Desde el nivel 11 hay puntos de control", "Dès le niveau 11, des points de contrôle"},
    {"Money buys faster riders in the garage.", "Geld kauft schnellere Fahrer in der Garage.",
     "El dinero compra pilotos más rápidos.", "L'argent achète des pilotes plus rapides."},
    {"MENU", "MENÜ", "MENÚ", "MENU"},
    {"RIDE!", "LOS!", "¡A RODAR!", "EN ROUTE !"},
    {"Keys: ", "Tasten: ", "Teclas: ", "Touches : "},
    // settings
    {"AUDIO", "AUDIO", "AUDIO", "AUDIO"},
    {"DISPLAY", "ANZEIGE", "PANTALLA", "AFFICHAGE"},
    {"CONTROLS", "STEUERUNG", "CONTROLES", "COMMANDES"},
    {"Sound", "Effekte", "Sonido", "Son"},
    {"Music", "Musik", "Música", "Musique"},
    {"Ghost rider", "Geisterfahrer", "Piloto fantasma", "Pilote fantôme"},
    {"GHOST ON", "GEIST AN", "FANTASMA SÍ", "FANTÔME OUI"},
    {"GHOST OFF", "GEIST AUS", "FANTASMA NO", "FANTÔME NON"},
    {"Fullscreen", "Vollbild", "Pantalla completa", "Plein écran"},
    {"Frame cap", "Bildrate max.", "Límite FPS", "Limite d'images"},
    {"Frame rate", "Bildrate", "Fotogramas", "Images/s"},
    {"Quality", "Qualität", "Calidad", "Qualité"},
    {"AUTO", "AUTO", "AUTO", "AUTO"},
    {"LOW", "NIEDRIG", "BAJA", "BASSE"},
    {"MEDIUM", "MITTEL", "MEDIA", "MOYENNE"},
    {"HIGH", "HOCH", "ALTA", "HAUTE"},
    {"Language", "Sprache", "Idioma", "Langue"},
    {"ON", "AN", "SÍ", "OUI"},
    {"OFF", "AUS", "NO", "NON"},
    {"SHOWN", "AN", "VISIBLE", "VISIBLE"},
    {"HIDDEN", "AUS", "OCULTO", "MASQUÉ"},
    {"DISPLAY RATE", "BILDSCHIRM", "PANTALLA", "ÉCRAN"},
    {"NO CAP", "OHNE", "SIN LÍMITE", "AUCUNE"},
    {"DONE", "FERTIG", "LISTO", "OK"},
    {"DEFAULTS", "STANDARD", "ORIGINAL", "DÉFAUT"},
    {"RUMBLE ON", "VIBRATION AN", "VIBRAR SÍ", "VIBRER OUI"},
    {"RUMBLE OFF", "VIBRATION AUS", "VIBRAR NO", "VIBRER NON"},
    {"THROTTLE", "GAS", "GAS", "GAZ"},
    {"BRAKE", "BREMSE", "FRENO", "FREIN"},
    {"LEAN BACK", "ZURÜCK", "ATRÁS", "ARRIÈRE"},
    {"LEAN FORWARD", "VOR", "ADELANTE", "AVANT"},
    {"PAUSE", "PAUSE", "PAUSA", "PAUSE"},
    {"RESTART", "NEUSTART", "REINICIAR", "RECOMMENCER"},
    {"Press a key for ", "Taste drücken für ", "Pulsa una tecla para ", "Appuie sur une touche : "},
    {" (ESC cancels)", " (ESC bricht ab)", " (ESC cancela)", " (ÉCHAP annule)"},
    {"Every key is back as it was at first", "Alle Tasten wie am Anfang",
     "Todas las teclas como al principio", "Toutes les touches comme au début"},
    // riding
    {"LEVEL", "LEVEL", "NIVEL", "NIVEAU"},
    {"BEST", "BESTZEIT", "RÉCORD", "RECORD"},
    {"CHECKPOINT", "CHECKPOINT", "CONTROL", "CONTRÔLE"},
    {"VIEW", "BLICK", "VER", "VOIR"},
    {"SKIP ▶▶", "WEITER ▶▶", "SALTAR ▶▶", "PASSER ▶▶"},
    {"SLOW DOWN!", "LANGSAM!", "¡DESPACIO!", "RALENTIS !"},
    {"CRASH!", "STURZ!", "¡CAÍDA!", "CHUTE !"},
    {"BACK FLIP!", "RÜCKWÄRTSSALTO!", "¡MORTAL ATRÁS!", "SALTO ARRIÈRE !"},
    {"FRONT FLIP!", "VORWÄRTSSALTO!", "¡MORTAL ADELANTE!", "SALTO AVANT !"},
    {"PERFECT LANDING!", "PERFEKTE LANDUNG!", "¡ATERRIZAJE PERFECTO!", "ATTERRISSAGE PARFAIT !"},
    {"BONUS STOP!", "BONUS-STOPP!", "¡PARADA EXTRA!", "ARRÊT BONUS !"},
    {"PAUSED", "PAUSE", "EN PAUSA", "EN PAUSE"},
    {"RESUME", "WEITER", "SEGUIR", "REPRENDRE"},
    {"MAIN MENU", "HAUPTMENÜ", "MENÚ PRINCIPAL", "MENU PRINCIPAL"},
    // level selection and the end screens
    {"SELECT LEVEL", "LEVEL WÄHLEN", "ELIGE NIVEL", "CHOISIS UN NIVEAU"},
    {"LEVELS 1 - 10", "LEVEL 1 - 10", "NIVELES 1 - 10", "NIVEAUX 1 - 10"},
    {"LEVELS 11 - 20", "LEVEL 11 - 20", "NIVELES 11 - 20", "NIVEAUX 11 - 20"},
    {"LEVEL FAILED", "NICHT GESCHAFFT", "NIVEL FALLIDO", "NIVEAU RATÉ"},
    {"The rider hit the ground. Try again!", "Der Fahrer hat den Boden berührt. Nochmal!",
     "El piloto tocó el suelo. ¡Otra vez!", "Le pilote a touché le sol. Réessaie !"},
    {"TRY AGAIN", "NOCHMAL", "OTRA VEZ", "RÉESSAYER"},
    {"GARAGE", "GARAGE", "GARAJE", "GARAGE"},
    {"LEVEL COMPLETE!", "LEVEL GESCHAFFT!", "¡NIVEL SUPERADO!", "NIVEAU RÉUSSI !"},
    {"EARNED", "VERDIENT", "GANADO", "GAGNÉ"},
    {"TOTAL", "GESAMT", "TOTAL", "TOTAL"},
    {"TIME", "ZEIT", "TIEMPO", "TEMPS"},
    {"NEW BEST", "BESTZEIT!", "¡RÉCORD!", "RECORD !"},
    {"NEXT LEVEL", "NÄCHSTES LEVEL", "SIGUIENTE", "NIVEAU SUIVANT"},
    {"RETRY", "NOCHMAL", "REPETIR", "REJOUER"},
    {"▶ WATCH", "▶ ANSEHEN", "▶ VER", "▶ VOIR"},
    {"YARD CONQUERED!", "HOF BEZWUNGEN!", "¡PATIO CONQUISTADO!", "PARC CONQUIS !"},
    {"You rode all 20 levels. Go back for three stars on each!",
     "Du hast alle 20 Level geschafft. Hol dir überall drei Sterne!",
     "Has superado los 20 niveles. ¡Vuelve a por tres estrellas en cada uno!",
     "Tu as fini les 20 niveaux. Reviens chercher trois étoiles partout !"},
    // garage
    {"SELECT", "WÄHLEN", "ELEGIR", "CHOISIR"},
    {"SELECTED", "GEWÄHLT", "ELEGIDO", "CHOISI"},
    {"BUY", "KAUFEN", "COMPRAR", "ACHETER"},
    {"PRICE", "PREIS", "PRECIO", "PRIX"},
    {"RIDE  >", "FAHREN  >", "RODAR  >", "ROULER  >"},
    {"NOT ENOUGH MONEY", "NICHT GENUG GELD", "NO HAY DINERO", "PAS ASSEZ D'ARGENT"},
    {"NEW RIDER!", "NEUER FAHRER!", "¡NUEVO PILOTO!", "NOUVEAU PILOTE !"},
    {"NEW STUNT UNLOCKED!", "NEUER STUNT FREI!", "¡NUEVO TRUCO!", "NOUVELLE FIGURE !"},
    {"WATCH A VIDEO  +$200", "VIDEO ANSEHEN  +$200", "VER UN VÍDEO  +$200",
     "VOIR UNE VIDÉO  +$200"},
    {"TOP SPEED", "TEMPO", "VELOCIDAD", "VITESSE"},
    {"GRIP", "GRIP", "AGARRE", "ADHÉRENCE"},
    {"STYLE", "STIL", "ESTILO", "STYLE"},
    {"AUTO", "AUTO", "AUTO", "AUTO"},
};

constexpr std::array<std::string_view, Catalogue::kLanguages> kLanguageNames = {
    "ENGLISH", "DEUTSCH", "ESPAÑOL", "FRANÇAIS"};

const Entry* find(std::string_view english) {
  for (const Entry& e : kEntries)
    if (e.en == english) return &e;
  return nullptr;
}

}  // namespace

std::string Catalogue::tr(std::string_view english) {
  return tr(english, current_);
}

std::string Catalogue::tr(std::string_view english, Language language) {
  const Entry* e = find(english);
  if (!e) return std::string(english);
  switch (language) {
    case Language::German:
      return std::string(e->de);
    case Language::Spanish:
      return std::string(e->es);
    case Language::French:
      return std::string(e->fr);
    case Language::English:
      break;
  }
  return std::string(e->en);
}

bool Catalogue::has(std::string_view english) {
  return find(english) != nullptr;
}

void Catalogue::use(Language language) {
  if (language == current_) return;
  current_ = language;
  ++revision_;
}

Language Catalogue::fromLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, 2);
  if (code == "de") return Language::German;
  if (code == "es") return Language::Spanish;
  if (code == "fr") return Language::French;
  return Language::English;
}

Language Catalogue::systemLanguage() {
  // The first of these that is set and names a language ("C" and "POSIX" name none).
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return fromLocale(value);
  }
  return Language::English;
}

int Catalogue::savedChoice(engine::World& world) {
  const int32_t choice = world.system<engine::KeyValueStore>().getInt(SaveKeys::iLanguage, -1);
  return choice >= 0 && choice < kLanguages ? choice : -1;
}

void Catalogue::choose(engine::World& world, int choice) {
  if (choice < -1 || choice >= kLanguages) choice = -1;
  auto& store = world.system<engine::KeyValueStore>();
  store.setInt(SaveKeys::iLanguage, choice);
  store.flush();
  applySaved(world);
}

void Catalogue::applySaved(engine::World& world) {
  const int choice = savedChoice(world);
  use(choice < 0 ? systemLanguage() : static_cast<Language>(choice));
}

std::string Catalogue::choiceName(int choice) {
  if (choice < 0 || choice >= kLanguages)
    return tr("AUTO") + " (" +
           std::string(kLanguageNames[static_cast<size_t>(systemLanguage())]).substr(0, 2) + ")";
  return std::string(kLanguageNames[static_cast<size_t>(choice)]);
}

int Catalogue::entryCount() {
  return static_cast<int>(std::size(kEntries));
}

std::string_view Catalogue::entry(int index) {
  return kEntries[index].en;
}

}  // namespace game
