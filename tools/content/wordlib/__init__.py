"""The word data of every offered language: dictionaries, ranked common words,
themes and the levels made from them. The words stage (stages/words.py) runs
it; the modules are plain code that the tests call directly."""
