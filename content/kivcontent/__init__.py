"""Generators and sources of the free content pack."""
