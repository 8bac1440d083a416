<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message numerus="yes">
        <source>Skipped %n item(s) that are not RAW or DNG photos</source>
        <comment>itemsSkipped</comment>
        <translation>
            <numerusform>Skipped %n item that is not a RAW or DNG photo</numerusform>
            <numerusform>Skipped %n items that are not RAW or DNG photos</numerusform>
        </translation>
    </message>
</context>
</TS>
