"""Turns the recipes in content/sounds/recipes/ into sound."""
