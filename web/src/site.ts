// Identity of the product and its maker, shared by the sidebar, the About
// dialog, the trainer handbook and every other place that names them.
export const PRODUCT_NAME = 'PEXO Hostcraft';
export const MAKER_NAME = 'Quillmere Apps';
export const MAKER_SITE = 'https://www.quillmereapps.com';
export const MAKER_HOST = new URL(MAKER_SITE).host;
