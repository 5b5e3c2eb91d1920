// The words a game title may not show: vulgar, sexual and excretory words, insults, slurs and the names of
// mass murderers, in English, French and German, lower case, without accents (titles are compared after their
// accents are dropped and symbols are read as letters).
#include "ui/frontend/creation/BannedWordFilter.h"

namespace UI {

const std::vector<std::string>& BannedWordFilter::DefaultEntries()
{
    static const std::vector<std::string> entries{
        // English
        "fuck", "fucker", "fucking", "motherfucker", "fuk", "fck", "shit", "shitty", "bullshit", "crap", "piss",
        "pissed", "ass", "asshole", "arse", "arsehole", "bitch", "bastard", "cunt", "dick", "dickhead", "cock",
        "cocksucker", "prick", "pussy", "twat", "wanker", "wank", "jerk off", "tits", "tit", "boobs", "slut",
        "whore", "hooker", "dildo", "blowjob", "handjob", "cum", "jizz", "porn", "porno", "anal", "anus", "rape",
        "rapist", "pedo", "paedo", "pedophile", "incest", "orgasm", "penis", "vagina", "scrotum", "testicle",
        "bollocks", "bugger", "turd", "poop", "shag", "skank", "douche", "douchebag", "retard", "retarded",
        "moron", "idiot", "imbecile", "loser", "dumbass", "jackass", "fag", "faggot", "dyke", "tranny", "homo",
        "queer", "nigger", "nigga", "negro", "coon", "spic", "chink", "gook", "kike", "wetback", "paki",
        "raghead", "towelhead", "gypsy", "kill yourself", "kys", "suicide", "nazi", "hitler", "himmler",
        "goebbels", "goering", "heydrich", "eichmann", "mengele", "sieg heil", "heil", "white power", "kkk",
        "isis", "jihad", "terrorist", "hate-speech", "porn-star", "go die ",
        // French
        "merde", "putain", "pute", "salope", "salaud", "connard", "connasse", "con", "conne", "encule",
        "enculer", "nique", "niquer", "nique ta mere", "ta gueule", "fils de pute", "batard", "bite", "couille",
        "couilles", "chatte", "branleur", "branler", "pede", "tapette", "gouine", "negre", "bougnoule", "youpin",
        "bicot", "chier", "chiasse", "pisse", "pouffiasse", "trou du cul", "va te faire", "suce", "sucer",
        "cul", "abruti", "debile", "cretin", "mongol",
        // German
        "scheisse", "scheise", "arsch", "arschloch", "ficken", "ficker", "fotze", "hure", "hurensohn",
        "schlampe", "wichser", "wichsen", "schwanz", "titten", "muschi", "kacke", "pisser", "spast", "spasti",
        "behindert", "missgeburt", "schwuchtel", "kanake", "neger", "judensau", "mistkerl", "drecksau",
        "sau", "du opfer", "verpiss dich", "halt die fresse", "fresse",
    };
    return entries;
}

}  // namespace UI
