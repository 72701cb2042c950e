"""Checks of the hand-written texts (resources/texts/<LANG>.json) that need
no reader: the texts stage (stages/texts.py) runs them before it compiles the
tables, and the tests call them on small planted faults."""
