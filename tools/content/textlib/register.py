"""One written standard and one form of address a language.

The game speaks to the player as phone games do, informally, in every
language that has two forms of address, and Norwegian is written in Bokmål
(its words are Bokmål too). A reader still judges the texts; these tables
catch the slips a reader found before: a formal pronoun or imperative in an
informal language, a Nynorsk-only form in the Norwegian texts. Each entry is
a whole word, matched without regard to case unless the table says so."""

import re

# Formal pronouns and formal imperatives, per language. Words that are also
# plain third-person or plural forms in running text stay out (French "vos"
# stays in: the game never addresses several players at once).
FORMAL = {
    "AZ": ["siz", "sizin", "sizə", "sizi", "sizdən", "adınız", "dilinizi", "seçin", "edin", "razılaşırsınız",
           "toxunun", "yazın", "tapın"],
    "BU": ["вие", "вас", "вам", "ви", "ваш", "ваша", "ваше", "вашия", "вашият", "вашата", "вашето", "вашите",
           "изберете", "натиснете", "опитайте", "докоснете", "въведете", "намерете", "съберете"],
    "CS": ["vy", "vás", "vám", "vámi", "váš", "vaše", "vašeho", "vašemu", "vaši", "vašich", "vyberte", "zkuste",
           "klepněte", "zadejte", "najděte", "seberte", "pomozte", "napište"],
    "DE": ["Sie", "Ihnen", "Ihr", "Ihre", "Ihrem", "Ihren", "Ihrer", "Ihres"],
    "FI": ["te", "teidän", "teille", "teitä"],
    "FR": ["vous", "votre", "vos", "choisissez", "essayez", "touchez", "appuyez", "trouvez", "récupérez",
           "aidez", "dites"],
    "GR": ["εσείς", "σας"],
    "HR": ["vi", "vaš", "vaša", "vaše", "vašeg", "vam", "vas"],
    "HU": ["ön", "önt", "önnek", "öné", "önök", "önöket", "kérjük"],
    "ID": ["anda"],
    "LT": ["jūs", "jūsų", "jums", "jumis", "pasirinkite", "bandykite", "spustelėkite", "raskite", "surinkite",
           "padėkite", "parašykite"],
    "NL": ["u", "uw"],
    "PT": ["você", "vocês", "escolha", "tente", "toque", "encontre", "ajude-nos", "diga-nos"],
    "RO": ["dumneavoastră", "dvs"],
    "RU": ["вы", "вас", "вам", "вами", "ваш", "ваша", "ваше", "ваши", "вашего", "вашей", "выберите", "нажмите",
           "попробуйте", "введите", "оцените", "помогите", "расскажите", "найдите", "соберите", "коснитесь"],
    "SK": ["vy", "vás", "vám", "vami", "váš", "vaše", "vášho", "vašej", "vaši", "vyberte", "skúste", "ťuknite",
           "zadajte", "nájdite", "pomôžte", "napíšte"],
    "SL": ["vi", "vaš", "vaša", "vaše", "vam"],  # "vas" is also a village
    "TR": ["siz", "sizin", "size", "sizi", "adınız", "seçin", "deneyin", "dokunun", "bulun"],
    "UK": ["ви", "вас", "вам", "вами", "ваш", "ваша", "ваше", "ваші", "вашого", "вашу", "оберіть", "виберіть",
           "натисніть", "спробуйте", "введіть", "оцініть", "торкніться", "знайдіть", "зберіть", "допоможіть"],
}
# Where case tells the forms apart (German "sie", she or they, is not formal).
CASE_SENSITIVE = {"DE"}

# Forms that exist in Nynorsk and not in Bokmål.
NYNORSK = ["ikkje", "eg", "kva", "korleis", "kvifor", "kven", "kvar", "berre", "gje", "gjere", "eit", "ein",
           "augeblikk", "betre", "fortel", "einaste", "spel", "spelet", "sjå", "stadfest", "dagleg", "innstillingar",
           "likar", "mykje", "frå", "noko", "nokon", "heile", "tek", "seinare", "tilgjengeleg", "edelsteinar",
           "edelsteinane", "bokstavar", "bokstavane", "utfordringar", "dei", "vere", "kome", "meir", "òg", "eige",
           "gong", "veke", "spelar", "spelarar", "sjølv", "saml"]

MARKUP = re.compile(r"<[^>]*>")


def _pattern(words, case_sensitive):
    alternatives = "|".join(re.escape(w) for w in sorted(words, key=len, reverse=True))
    return re.compile(rf"(?<![\w-])(?:{alternatives})(?![\w-])", 0 if case_sensitive else re.IGNORECASE)


RULES = {lang: [(_pattern(words, lang in CASE_SENSITIVE), "a formal address: the game says 'you' informally")]
         for lang, words in FORMAL.items()}
RULES.setdefault("NO", []).append((_pattern(NYNORSK, False), "Nynorsk: the Norwegian texts are in Bokmål"))


def check(language, texts):
    """One line per fault in a language's texts (key name to text)."""
    errors = []
    for key, text in texts.items():
        plain = MARKUP.sub(" ", text)
        for pattern, reason in RULES.get(language, []):
            for match in pattern.finditer(plain):
                errors.append(f"{language} {key}: {match.group(0)!r} is {reason}")
    return errors
