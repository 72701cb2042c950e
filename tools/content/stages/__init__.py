"""The content stages. Each module here is one stage (see contentlib/stage.py);
build.py finds them all, so adding a stage is adding its module."""
