<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>wizard</name>
    <message id="IDS_BTN_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_BTN_BACK">
        <source>&lt; Back</source>
        <translation>&lt; Back</translation>
    </message>
    <message id="IDS_BTN_NEXT">
        <source>Next &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message id="IDS_BTN_FINISH">
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message id="IDS_ERR_DEVICE">
        <source>The printer reported a device error.</source>
        <translation>The printer reported a device error.</translation>
    </message>
</context>
</TS>
