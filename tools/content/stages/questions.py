"""The word quiz's questions of every offered language, from
resources/quiz/<LANG>.txt (one question a line: "sentence|right|wrong", the
sentence with one blank of four underscores):

- LanguageData/<LANG>/questions.json: the built-in questions, a JSON array of
  question records;
- CloudSeed/database/questions/<LANG>.json: the same records for the embedded
  cloud's seed, an object from their numbers to the records;
- Content/Quiz/counts.txt: how many questions each language has.

The game lays the records by falling LevelNo on the levels 3, 8, 13 ...; the
file's first line gets the highest number, so it lands on level 3. Any fault
of a file stops the build with the file and line.
"""

import json
import os

from contentlib.stage import Inputs, StageError
from wordlib import languages

NAME = "questions"
INPUTS = Inputs(resources=["quiz"], sources=[languages.ALPHABETS])

BLANK = "____"
MIN_QUESTIONS = 200


def parse(path):
    """The (sentence, right, wrong) lines of one file; a StageError names the
    file and line of the first fault."""
    name = os.path.relpath(path, os.path.dirname(os.path.dirname(path)))
    questions = []
    seen = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except UnicodeDecodeError as e:
        raise StageError(f"{name}: not UTF-8 ({e.reason} at byte {e.start})") from None
    for at, raw in enumerate(lines, 1):
        line = raw.rstrip("\r")
        if not line.strip() or line.startswith("#"):
            continue

        def fault(text):
            raise StageError(f"{name}:{at}: {text}: {line}")

        parts = line.split("|")
        if len(parts) != 3:
            fault(f"wants three parts split by '|', has {len(parts)}")
        sentence, right, wrong = parts
        if sentence.count("_") != len(BLANK) or BLANK not in sentence:
            fault(f"the sentence wants one blank '{BLANK}' and no other '_'")
        for answer in (right, wrong):
            if not answer:
                fault("an answer is empty")
            if answer != answer.strip():
                fault(f"the answer '{answer}' has spaces at an end")
            if "_" in answer:
                fault(f"the answer '{answer}' holds '_'")
        if right == wrong:
            fault("the two answers are the same")
        if sentence in seen:
            fault(f"the sentence is already on line {seen[sentence]}")
        seen[sentence] = at
        questions.append((sentence, right, wrong))
    return questions


def records(questions, language_number):
    """The question records, numbered so that the first question has the
    highest LevelNo."""
    count = len(questions)
    return [{"QuestionNo": i + 1, "LevelNo": count - i, "Question": sentence, "CorrectAnswer": right,
             "WrongAnswer": wrong, "Language": language_number}
            for i, (sentence, right, wrong) in enumerate(questions)]


def as_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def build(ctx):
    folder = ctx.resource("quiz")
    counts = []
    for name in sorted(languages.offered(ctx.root)):
        path = os.path.join(folder, f"{name}.txt")
        if not os.path.isfile(path):
            raise StageError(f"quiz/{name}.txt is missing: every offered language needs its questions")
        questions = parse(path)
        if len(questions) < MIN_QUESTIONS:
            raise StageError(f"quiz/{name}.txt has {len(questions)} questions; a language needs {MIN_QUESTIONS}")
        made = records(questions, languages.ORDER.index(name))
        with open(ctx.output("LanguageData", name, "questions.json"), "w", encoding="utf-8") as f:
            f.write(as_json(made))
        with open(ctx.output("CloudSeed", "database", "questions", f"{name}.json"), "w", encoding="utf-8") as f:
            f.write(as_json({str(r["QuestionNo"]): r for r in made}))
        counts.append(f"{name} {len(made)}")
    with open(ctx.output("Content", "Quiz", "counts.txt"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in counts))
    ctx.log(", ".join(counts))
