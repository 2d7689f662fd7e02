# The desktop entry's kind of program (GenericName) and its one-line summary
# (the entry's Comment, the metainfo's summary) in each language of
# TESSALY_LANGUAGES: what a menu or a software centre shows before the
# program runs, so outside the Qt catalogues. The name itself is the
# product's and stays as it is.
set(TESSALY_GENERIC_NAME_de "Meditations-Glockenuhr")
set(TESSALY_SUMMARY_de "Eine Glockenuhr für achtsame Tage")
set(TESSALY_GENERIC_NAME_fr "Horloge à cloche de méditation")
set(TESSALY_SUMMARY_fr "Une horloge à cloche pour des journées en pleine conscience")
set(TESSALY_GENERIC_NAME_es "Reloj de campana para meditar")
set(TESSALY_SUMMARY_es "Un reloj de campana para días de atención plena")
set(TESSALY_GENERIC_NAME_it "Orologio a campana per la meditazione")
set(TESSALY_SUMMARY_it "Un orologio a campana per giornate consapevoli")
set(TESSALY_GENERIC_NAME_nl "Meditatiebelklok")
set(TESSALY_SUMMARY_nl "Een belklok voor aandachtige dagen")
set(TESSALY_GENERIC_NAME_pl "Zegar z dzwonkiem do medytacji")
set(TESSALY_SUMMARY_pl "Zegar z dzwonkiem na dni pełne uważności")
set(TESSALY_GENERIC_NAME_pt_BR "Relógio de sino para meditação")
set(TESSALY_SUMMARY_pt_BR "Um relógio de sino para dias de atenção plena")
set(TESSALY_GENERIC_NAME_ja "瞑想の鐘の時計")
set(TESSALY_SUMMARY_ja "マインドフルな一日のための鐘の時計")
